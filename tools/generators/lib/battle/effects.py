"""Impacts, missiles and banners. They are in screen units, and drawn for an attack from the left."""

import math
import random

from ..palette import OUTLINE, WHITE, darken, lighten
from ..svg import star_points
from .engines import FIRE, stone
from .people import GILT, RUNE, SUN, TIMBER, arrow
from .rig import Canvas, through, turned

IMPACT_FRAMES = 6
DUST, ICE, VENOM = "#d9c49a", "#9fe2ff", "#a6ff7a"
SPOTS = (-20 + 6j, 2 - 10j, 19 + 9j)


def _sparks(c, dice, t, centre, colour, count=8, reach=24):
    for _ in range(count):
        ray = turned(reach * dice.uniform(0.6, 1), dice.uniform(0, 360))
        c.line(through(centre + ray * (0.15 + t * 0.8), centre + ray * (0.45 + t * 0.6)), colour, 1.7 * (1.1 - t), opacity=1 - t * t)


def _flash(c, t, centre, radius, colour):
    if t < 0.6:
        c.glow(centre.real, centre.imag, radius * 1.5, radius * 1.5, colour, 0.9 - t)
        c.polygon(star_points(centre.real, centre.imag, radius * (1 - t), radius * 0.3 * (1 - t), 7), lighten(colour, 0.75))


def _cloud(c, dice, t, colour, spread=34, count=9, rise=12):
    for _ in range(count):
        x, y = dice.uniform(-1, 1) * spread * (0.6 + 0.5 * t), dice.uniform(0, 20) - rise * t * dice.uniform(0.4, 1.4)
        radius = dice.uniform(8, 13) * (0.7 + 0.7 * t)
        c.glow(x, y, radius, radius * 0.85, colour, 0.95 * (1 - t))


def slashes(colour):
    def draw(c, dice, t):
        for index, spot in enumerate(SPOTS):
            with c.at(spot.real, spot.imag, 0.8 + 0.5 * t, (-10, 70, 15)[index]):
                c.path("M-14 -17Q13 -9 12 18Q5 -5 -14 -17Z", WHITE, colour, 1, opacity=1 - t)
            _flash(c, t, spot, 8, colour)
            _sparks(c, dice, t, spot, colour, 5, 18)

    return draw


def volley(colour):
    def draw(c, dice, t):
        for _ in range(6):
            spot = complex(dice.uniform(-30, 30), dice.uniform(-12, 18))
            _flash(c, t, spot, 6, colour)
            _sparks(c, dice, t, spot, lighten(colour, 0.4), 4, 11)

    return draw


def trample(colour):
    def draw(c, dice, t):
        _cloud(c, dice, t, DUST)
        for spot in SPOTS:
            with c.at(spot.real + 16 * t, spot.imag):
                c.path("M-26 -2.5L16 0L-26 2.5L-16 0Z", WHITE, colour, 0.7, opacity=1 - t)
            _flash(c, t, spot + 8, 11, colour)
        _sparks(c, dice, t, 0j, colour, 10, 38)

    return draw


def rubble(c, dice, t):
    c.ellipse(0, 14, 16 + 30 * t, 6 + 11 * t, None, lighten(DUST, 0.5), 3 * (1 - t), opacity=1 - t)
    _cloud(c, dice, t, darken(DUST, 0.35), rise=24)
    _cloud(c, dice, t, DUST, 26, 6)
    _flash(c, t, 4j, 20, "#ffb347")
    for _ in range(7):
        throw = complex(dice.uniform(-42, 42), dice.uniform(-80, -45))
        stone(c, throw.real * (t + 0.1), 8 + throw.imag * (t + 0.1) + 62 * t * t, dice.uniform(1.6, 3))


def blaze(outer, inner):
    def draw(c, dice, t):
        c.glow(0, 4, 50, 34, outer, 0.8 * (1 - t))
        for y in range(-8, 24, 3):
            size = dice.uniform(0.7, 1.2) * math.sin(math.pi * (0.22 + 0.75 * t))
            with c.at(dice.uniform(-32, 32), y - 6 * t, (size * dice.choice((-1, 1)), size * 1.15)):
                flame = "M0 0C-11 0 -9 -11 -4 -17Q-3 -12 -1 -12Q-3 -21 3 -28Q3 -19 7 -13C10 -7 8 0 0 0Z"
                c.path(flame, ((0, darken(outer, 0.2), 0.7), (0.5, outer), (1, inner)))
                with c.at(0, -1, 0.5):
                    c.path(flame, lighten(inner, 0.5))
        _sparks(c, dice, t, -6j, inner, 9, 42)

    return draw


def lightning(colour):
    def draw(c, dice, t):
        c.ellipse(0, 14, 14 + 32 * t, 5 + 12 * t, None, colour, 3 * (1 - t), opacity=1 - t)
        for spot in SPOTS:
            bolt = through(spot + 6j, *(spot + complex(dice.uniform(-7, 7) * math.cos(9 * t), -11 * step) for step in range(1, 6)))
            c.line(bolt, colour, 5 * (1 - t), opacity=0.55)
            c.line(bolt, WHITE, 1.8 * (1 - t))
            _flash(c, t, spot + 6j, 13, colour)
            _sparks(c, dice, t, spot + 6j, colour, 5, 20)

    return draw


def _launch_dust(c, dice, t):
    _cloud(c, dice, t, DUST, 36, 8, 6)


CLIPS = {
    "bu_defense": slashes(SUN),
    "gong_defense": volley(SUN),
    "qi_defense": trample(SUN),
    "xie_defense": rubble,
    "xie_fire": _launch_dust,
    "titan_defense": lightning(RUNE),
    "archangel_defense": lightning(SUN),
    "medusa_defense": volley(VENOM),
    "pegasus_defense": trample(RUNE),
    "ghost_defense": trample("#c79bff"),
    "dragon_defense": blaze("#f4581c", "#ffd84a"),
    "phoenix_defense": blaze("#ffa01e", "#fff3a0"),
    "icephoenix_defense": blaze("#4aa8f0", "#e6faff"),
}


def _comet(c, colour):
    c.glow(-3, 0, 15, 10, colour, 0.8)
    c.path("M6 0C6 -7 -6 -7 -24 -3L-14 -1L-30 1L-13 3L-20 5C-4 7 6 6 6 0Z", c.linear(((0, colour, 0.1), (0.7, colour), (1, lighten(colour, 0.5))), (0, 0), (1, 0)))
    c.ellipse(0.5, 0, 4.4, 3.2, lighten(colour, 0.85))


def _arrow(c, scale, glow=None):
    with c.at(20 * scale, 0, scale):
        if glow:
            c.glow(-16, 0, 32, 9, glow, 0.8)
        arrow(c, glow)


MISSILES = {
    "arrow": lambda c: _arrow(c, 0.36),
    "venom": lambda c: _arrow(c, 0.55, VENOM),
    "stone": lambda c: stone(c, 0, 0, 4),
    "fire": lambda c: _comet(c, FIRE),
    "ice": lambda c: _comet(c, ICE),
}


def _banner(c, colour, phase):
    wave = 4 * math.sin(phase)
    with c.at(scale=0.3):
        c.shadow(0, 14)
        c.part(f"M0 -132Q-22 {-136 + wave:.1f} -52 {-128 - wave:.1f}L-38 {-114 - wave:.1f}L-52 {-98 - wave:.1f}Q-22 {-104 + wave:.1f} 0 -98Z", colour)
        c.path("M-17 -127L-10 -116L-17 -105L-24 -116Z", GILT, OUTLINE, 1)
        c.rod("M0 0L0 -136", TIMBER, 3)
        c.part("M0 -150L5 -138L0 -133L-5 -138Z", GILT, 1.6)


def _save(name, draw, *arguments):
    canvas = Canvas()
    draw(canvas, *arguments)
    canvas.save(f"battle/effects/{name}")


def save_all():
    for name, draw in CLIPS.items():
        for index in range(IMPACT_FRAMES):
            # The same throws in every frame, so that each spark keeps its course.
            _save(f"{name}_{index}", draw, random.Random(name), index / IMPACT_FRAMES)
    for name, draw in MISSILES.items():
        _save(f"missile_{name}", draw)
    for side, colour in (("attacker", "#2f6fd0"), ("defender", "#cf3426")):
        for index in range(6):
            _save(f"banner_{side}_{index}", _banner, colour, index * math.pi / 3)
