"""The crests of victory and defeat. Each has a blank ribbon for a word, centred 34 units below its middle."""

from ..palette import OUTLINE, darken
from ..svg import star_points, symmetric
from .people import GILT, IRON, STEEL, SUN, wing
from .rig import Canvas

SHIELD = symmetric("M0 -46Q14 -37 29 -39Q34 8 0 30")


def _sword(c, angle, metal, hilt, broken=False):
    with c.at(0, -10, rotate=angle):
        c.part("M-4.5 26L-4.5 -46L0 -41L1 -49L4.5 -43L4.5 26Z" if broken else "M-4.5 26L-4.5 -58L0 -69L4.5 -58L4.5 26Z", metal, 1.4)
        c.rod("M-11 28L11 28M0 29L0 42", hilt, 3.4)


def _ribbon(c, colour, edge):
    for side in (-1, 1):
        with c.at(scale=(side, 1)):
            c.part("M60 28L104 30L92 43L104 57L60 55Z", darken(colour, 0.3), 1.4)
    c.part("M-78 22Q0 14 78 22L78 51Q0 43 -78 51Z", colour, 1.4)
    c.line("M-76 24.6Q0 16.6 76 24.6M-76 48Q0 40.2 76 48", edge, 1.1)


def save_all():
    won = Canvas(220, 140)
    with won.at(110, 70):
        won.glow(0, 0, 108, 70, SUN, 0.8)
        won.polygon(star_points(0, -2, 68, 30, 14), "#fff3b8", opacity=0.55)
        for side in (-1, 1):
            with won.at(-side * 24, 12, (side * 0.86, 0.86), -22):
                wing(won, GILT, 1)
            _sword(won, side * 40, "#e4ecf4", GILT)
        won.part(SHIELD, GILT, 1.6)
        with won.at(0, -2, 0.82):
            won.part(SHIELD, "#2749a6", 1)
        won.part("M-14 -2L-17 -23L-8 -15L0 -28L8 -15L17 -23L14 -2Q0 -5 -14 -2Z", GILT, 1.2)
        _ribbon(won, "#b52f22", GILT)
    won.save("battle/victory_crest")

    lost = Canvas(220, 140)
    with lost.at(110, 70):
        lost.glow(0, 0, 108, 70, "#120a18", 0.6)
        _sword(lost, -44, STEEL, IRON)
        _sword(lost, 44, STEEL, IRON, broken=True)
        with lost.at(rotate=-7):
            lost.part(SHIELD, IRON, 1.6)
            with lost.at(0, -2, 0.82):
                lost.part(SHIELD, "#5c3a40", 1)
            lost.path("M4 -44L-5 -26L5 -16L-4 0L1 18L-1 0L10 -17L1 -27L12 -41Z", OUTLINE)
        _ribbon(lost, "#454b5e", IRON)
    lost.save("battle/defeat_crest")
