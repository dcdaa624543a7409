"""Resources, currencies and containers in full colour. Each is drawn in a box of 48 by 48."""

import math

from .glyphs import draw_glyph
from .ornament import POLISHED_GOLD, gem
from .palette import BLUE, GOLD, GREEN, OUTLINE, PURPLE, RED, SILVER, TEAL, WHITE, WOOD, darken, lighten, mix
from .svg import outline, star_points

EDGE = 1.5


def food(s, _):
    for angle in (-42, 42, -21, 21, 0):
        with s.at(24, 33, rotate=angle):
            stalk = "M0 -14V0" + f"L{angle / 14:.1f} {12 + abs(angle) / 22:.1f}"
            s.line(stalk, "#4a2a0a", 4.6)
            s.line(stalk, "#e2ac3e", 2.4)
    for angle in (-42, 42, -21, 21, 0):
        with s.at(24, 33, 1 - abs(angle) / 700, angle):
            grains = [(0, -23.5, 0)] + [(0, y, side * 33) for y in (-20, -15.5, -11) for side in (-1, 1)]
            for x, y, turn in grains:
                with s.at(x, y, rotate=turn):
                    s.path("M0 0Q-4.4 -4 0 -8.4Q4.4 -4 0 0Z", ("#fff3a6", "#f3b92e", "#d98a16"), "#5a320a", 0.9)
    s.rect(18, 30.5, 12, 5.5, RED, OUTLINE, 1.1, 2)


def wood(s, _):
    for x, y in ((11, 35), (27.5, 37), (18.5, 22.5)):
        with s.at(x, y, rotate=-36):
            s.path("M0 -8.4H16Q22 -8 22 0Q22 7.6 16 8H0Z", ("#c98a48", "#8a5426", "#4e2c12"), OUTLINE, EDGE)
            s.line("M9 -4H17M11 0.6H20M8 4.6H15", "#45260f", 0.9, opacity=0.7)
            s.ellipse(0, 0, 7.8, 8.5, ("#ffe7b0", "#e2ae62"), OUTLINE, EDGE)
            s.ellipse(0, 0, 4.8, 5.3, None, "#b87a36", 1)
            s.ellipse(0, 0, 1.8, 2, None, "#b87a36", 1)


def ore(s, _):
    for x, y, scale in ((22, 22, 1.12), (36, 35, 0.62), (13, 37, 0.56)):
        with s.at(x, y, scale):
            s.path("M-16 4L-12 -10L0 -17L12 -11L17 3L10 14L-9 15Z", "#56637a", OUTLINE, EDGE / scale * 1.6)
            s.path("M-12 -10L0 -17L12 -11L5 -3L-6 -2Z", ("#f2f7fc", "#b9c6d8"))
            s.path("M-16 4L-12 -10L-6 -2L-5 9L-9 15Z", ("#aebbd0", "#77869f"))
            s.path("M-6 -2L5 -3L8 7L-5 9Z", ("#93a3bc", "#6b7a95"))
            s.path("M-5 9L8 7L17 3L10 14L-9 15Z", "#39435a")
            s.line("M-2 1L1 3L0 6M9 -4L12 0", "#f0a457", 1.7)
    s.sparkle(14, 11, 6)


def gold(s, _):
    for x, bottom, count in ((31, 31, 6), (14, 35, 4)):
        for i in range(count):
            with s.at(x + (i % 2) * 1.1, bottom - i * 4.3):
                s.path("M-11 0V4A11 5 0 0 0 11 4V0Z", s.linear(("#ffd85a", "#e59f1e", "#a5620c"), end=(1, 0)),
                       "#5a320a", 1.1)
                s.ellipse(0, 0, 11, 5, ("#fff6b8", "#fbcb3e"), "#5a320a", 1.1)
                s.ellipse(0, 0, 7, 2.8, None, "#dc9a1c", 0.9)
    s.circle(30, 34, 12, ("#fff3a6", "#f6bb2c", "#c47a10"), OUTLINE, EDGE)
    s.circle(30, 34, 8.8, ("#e39c1a", "#ffd957"), "#a5620c", 0.8)
    s.path("M24.6 38L23.8 30.6L27.4 33.4L30 28.6L32.6 33.4L36.2 30.6L35.4 38Z", "#fff6c4", "#a5620c", 0.8)
    s.sparkle(40, 24, 5.5)


def diamond(s, _):
    s.path("M12 8H36L46 20L24 44L2 20Z", "#2a9be6", "#0c2850", EDGE * 1.8)
    facets = (("M12 8L15 20H2Z", "#a8ecff"), ("M12 8H24L15 20Z", "#effdff"), ("M24 8L33 20H15Z", "#b4f0ff"),
              ("M24 8H36L33 20Z", "#74d4fb"), ("M36 8L46 20H33Z", "#43b2f0"), ("M2 20H15L24 44Z", "#46b8f4"),
              ("M15 20H33L24 44Z", ("#8fe4ff", "#3aa8ee")), ("M33 20H46L24 44Z", "#1c6fce"))
    for data, colour in facets:
        s.path(data, colour, WHITE, 0.4, stroke_opacity=0.55)
    s.sparkle(13, 11, 8)


def crystal(s, colours):
    light, middle, dark = colours or PURPLE
    for x, angle, scale in ((21, -33, 0.74), (27, 33, 0.8), (24, 2, 1.04), (17, -62, 0.38), (31, 58, 0.4)):
        with s.at(x, 43, scale, angle):
            s.path("M-4.5 0L-8 -28L0 -39L8 -28L4.5 0Z", middle, darken(dark, 0.5), EDGE * 1.6 / scale)
            s.path("M-4.5 0L-8 -28L-2.5 -26L-1.5 0Z", (lighten(light, 0.4), light))
            s.path("M-2.5 -26L3.5 -26L2 0H-1.5Z", (light, middle))
            s.path("M3.5 -26L8 -28L4.5 0H2Z", (middle, dark))
            s.path("M-8 -28L0 -39L3.5 -26H-2.5Z", lighten(light, 0.65))
    s.sparkle(19, 12, 6)


def experience(s, _):
    s.polygon(star_points(24, 24, 22.5, 17, 8), POLISHED_GOLD, OUTLINE, EDGE)
    s.circle(24, 24, 14.6, s.radial(GREEN, 21, 19, 21), OUTLINE, 1.1)
    s.polygon(star_points(24, 24.6, 12, 5.4), (WHITE, "#ffe98a"), GREEN[2], 1)


def grail(s, _):
    s.line("M13 11Q2 9 5 18Q8 24 16 25M35 11Q46 9 43 18Q40 24 32 25", OUTLINE, 4.6)
    s.line("M13 11Q2 9 5 18Q8 24 16 25M35 11Q46 9 43 18Q40 24 32 25", GOLD[1], 2.2)
    metal = s.linear(((0, GOLD[1]), (0.25, GOLD[0]), (0.6, GOLD[1]), (1, GOLD[2])), end=(1, 0))
    s.path("M10 7Q10 26 21 30V36Q20 40 13 42V45H35V42Q28 40 27 36V30Q38 26 38 7Z", metal, OUTLINE, EDGE)
    s.ellipse(24, 7, 14, 3.8, ("#6c1512", "#d8402e"), OUTLINE, 3)
    s.ellipse(24, 7, 14, 3.8, None, GOLD[0], 1.3)
    s.ellipse(24, 33, 5, 2, GOLD, OUTLINE, 1)
    gem(s, 24, 19.5, 3.6, BLUE)


def medal(ribbon, metal, enamel, glyph):
    def draw(s, _):
        s.path("M39 2H27L17 20H29Z", ribbon[1:], OUTLINE, EDGE)
        s.path("M9 2H21L31 20H19Z", ribbon[:2], OUTLINE, EDGE)
        s.line("M15.4 3.4L24 19", "#fbf0d0", 2)
        s.circle(24, 30, 16.5, metal, OUTLINE, EDGE)
        s.circle(24, 30, 12.8, enamel[1:], darken(metal[2], 0.3), 1)
        draw_glyph(s, glyph, 24, 30, 20, metal[:2], edge=0)

    return draw


def wreath(enamel, glyph):
    def draw(s, _):
        s.circle(24, 23, 15, s.radial(enamel, 21, 18, 21), OUTLINE, EDGE)
        for side in (-1, 1):
            for angle in range(140, 0, -24):
                x, y = 24 + side * 16.5 * math.sin(math.radians(angle)), 24 + 16.5 * math.cos(math.radians(angle))
                for splay in (-18, 32):
                    with s.at(x, y, rotate=side * (90 - angle + splay)):
                        s.path("M0 1Q-4.4 -4 0 -9Q4.4 -4 0 1Z", GOLD, "#4a2a0a", 0.9)
        draw_glyph(s, glyph, 24, 22, 19, (WHITE, GOLD[0], GOLD[1]), edge=1)
        gem(s, 24, 41, 2.6, RED)

    return draw


def chest(s, colours):
    light, middle, dark = colours or WOOD
    s.path("M34 23L45 18V36L34 43Z", darken(dark, 0.1), OUTLINE, EDGE)
    s.path("M3 22L34 24V43L4 40Z", (middle, dark), OUTLINE, EDGE)
    s.path("M3 22Q2 9 14 6L39 7Q46 9 45 18L34 24Z", (lighten(light, 0.15), light, middle), OUTLINE, EDGE)
    s.path("M34 24Q33 11 39 7Q46 9 45 18Z", mix(middle, dark, 0.6), OUTLINE, 1.1)
    s.line("M5 15L34 16.5M4 32L34 34.5", darken(dark, 0.3), 0.8, opacity=0.7)
    for band in ("M5.5 39.4L5 22Q4.5 11 15 7M32 42L32 24Q31 12 38 7.6", "M4 22.6L34 24.6L44.4 19"):
        s.line(band, OUTLINE, 4.6)
        s.line(band, s.linear(GOLD, (0, 4), (0, 50), absolute=True), 2.9)
    s.path("M13.5 19.6L23.5 20.2V29L18.5 33L13.5 28.4Z", POLISHED_GOLD, OUTLINE, 1.1)
    s.line("M18.5 24.4V28", OUTLINE, 2.2)


def egg(s, colours):
    light, middle, dark = colours or TEAL
    shell = s.radial((lighten(light, 0.5), middle, dark), 19, 17, 30)
    s.path("M24 3C34 3 40 20 40 29C40 39 33 45 24 45C15 45 8 39 8 29C8 20 14 3 24 3Z", shell, OUTLINE, EDGE)
    for y, count in ((12, 2), (18, 3), (24, 4), (30, 3), (36, 2)):
        s.line(f"M{24 - count * 3.5} {y}" + "q3.5 6 7 0" * count, darken(dark, 0.1), 1, opacity=0.6)
    s.sparkle(17, 13, 5.5)


def ingot(s, colours):
    light, middle, dark = colours or SILVER
    for x, y in ((0, 11), (-2, -2)):
        with s.at(x, y):
            s.polygon([(5, 27), (8, 17), (33, 8), (43, 12), (46, 21), (19, 33)], dark, OUTLINE, EDGE * 1.6)
            s.path(outline([(5, 27), (8, 17), (18, 22), (19, 33)]), middle)
            s.path(outline([(8, 17), (33, 8), (43, 12), (18, 22)]), (lighten(light, 0.4), light), lighten(light, 0.7),
                   0.6)
    s.sparkle(14, 15, 5.5)


def watering_can(s, colours):
    """Tipped to pour, with its handle behind: upright, a can reads as a padlock."""
    light, middle, dark = colours or SILVER
    water = BLUE if light.lower() == "#ffffff" else (light, dark)  # a dull can pours nothing bright
    with s.at(30, 24, rotate=-24):
        s.path("M10 -8Q22 -8 20 2Q18 10 10 9", None, OUTLINE, 5.4)
        s.path("M10 -8Q22 -8 20 2Q18 10 10 9", None, dark, 3)
        s.path("M-10 4L-25 -8L-22 -11L-10 -3Z", (light, dark), OUTLINE, EDGE)
        s.ellipse(-24.6, -10, 2.8, 5, GOLD, OUTLINE, 1.1)
        s.rect(-11, -11, 22, 22, (lighten(light, 0.3), light, middle, dark), OUTLINE, EDGE, 3.4)
        s.line("M-7 -7V7", WHITE, 1.8, opacity=0.5)
    for x, y in ((5, 22), (10, 29), (4, 35), (11, 41)):
        s.path(f"M{x} {y - 3.6}Q{x + 2.6} {y} {x} {y + 1.8}Q{x - 2.6} {y} {x} {y - 3.6}Z", water, OUTLINE, 0.6)


DRAWINGS = {
    "food": food, "wood": wood, "ore": ore, "gold": gold, "diamond": diamond, "crystal": crystal,
    "experience": experience, "grail": grail, "chest": chest, "egg": egg, "ingot": ingot,
    "watering_can": watering_can,
    "medal": medal(BLUE, GOLD, RED, "fleur-de-lys"),
    "dragon_medal": medal(RED, GOLD, RED, "dragon-head"),
    "dark_medal": medal(PURPLE, SILVER, PURPLE, "crowned-skull"),
    "champion": wreath(RED, "crossed-swords"),
    "prosperity": wreath(TEAL, "castle"),
}


def draw_treasure(sprite, name, x, y, size, colours=None):
    """Draws one of DRAWINGS centred on (x, y). `colours` is the ramp of a chest, crystal, egg or ingot."""
    if name not in DRAWINGS:
        raise LookupError(f'unknown drawing "@{name}"')
    with sprite.at(x - size / 2, y - size / 2, size / 48):
        DRAWINGS[name](sprite, colours)
