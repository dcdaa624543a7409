"""The meadow on which battles are fought, wide and high enough for every screen."""

import math
import random

from ..palette import BLACK, WHITE, darken, lighten, mix
from ..svg import Sprite

WIDTH, HEIGHT, HORIZON = 720, 380, 92
HAZE = "#bcd6dc"


def _mountains(s, dice):
    for base, colour, height in ((HORIZON - 2, "#93aec8", 46), (HORIZON + 1, "#7696ae", 29)):
        for x in range(-20, WIDTH + 60, 58):
            x += dice.uniform(-18, 18)
            top, half = base - height * dice.uniform(0.65, 1.15), dice.uniform(48, 70)
            s.polygon([(x - half, base), (x - half * 0.4, (base + top) / 2 - 3), (x, top), (x + half, base)], (lighten(colour, 0.2), mix(colour, HAZE, 0.6)))
            s.polygon([(x, top), (x + half, base), (x + 6, base), (x - 4, top + 17), (x + 4, top + 9)], (darken(colour, 0.14), mix(colour, HAZE, 0.45)))
            if base - top > 38:
                s.polygon([(x, top), (x + 13, top + 9), (x + 6, top + 7), (x + 2, top + 11), (x - 4, top + 7), (x - 12, top + 9)], WHITE, opacity=0.85)


def _castle(s, x, y):
    with s.at(x, y, 0.8):
        s.path("M-62 14Q-30 -6 0 -5Q34 -6 66 14Z", ("#8fb377", "#74a063"))
        s.rect(-24, -14, 48, 12, ("#d5d6cf", "#a3abae"))
        for left, top, wide in ((-28, -21, 8), (20, -21, 8), (-8, -28, 13), (7, -22, 7)):
            s.rect(left, top, wide, -top - 2, s.linear(("#eceadf", "#98a2aa"), (0, 0), (1, 0)))
            s.polygon([(left - 1.5, top), (left + wide / 2, top - wide * 1.1), (left + wide + 1.5, top)], "#b5695c")
            s.rect(left + wide / 2 - 0.8, top + 3, 1.6, 3.2, "#5c6674")
        s.path("M-4 -2L-4 -7Q-1.5 -11 1 -7L1 -2Z", "#5c6674")


def _tree(s, dice, x, y, size, haze=0):
    leaf = mix(dice.choice(("#3d7a36", "#4f8c38", "#2f6a3c")), HAZE, haze)
    with s.at(x, y, size):
        s.glow(4, 0, 13, 3.5, BLACK, 0.35)
        s.rect(-1.3, -7, 2.6, 7, mix("#5c3819", HAZE, haze))
        paint = s.linear((lighten(leaf, 0.3), leaf, darken(leaf, 0.4)), (0.1, 0), (0.9, 1))
        if dice.random() < 0.5:
            for step in range(3):
                s.polygon([(0, -16 - 6 * step), (9 - 2.2 * step, -4 - 7 * step), (0, -2.5 - 7 * step), (-9 + 2.2 * step, -4 - 7 * step)], paint, darken(leaf, 0.45), 0.4)
        else:
            for dx, dy, radius in ((0, -18, 7), (5, -11, 6.5), (-5, -11, 6.5)):
                s.circle(dx, dy, radius, paint, darken(leaf, 0.45), 0.4)


def _rock(s, x, y, size):
    with s.at(x, y, size):
        s.glow(3, 0, 11, 3.5, BLACK, 0.4)
        s.path("M-8 0L-6 -6L0 -9L6 -6L8 0Q0 2.5 -8 0Z", ("#c9c4b4", "#7c7870"), "#403c36", 0.6)
        s.path("M0 -9L6 -6L8 0L2 1L2 -4Z", BLACK, opacity=0.2)


def _tent(s, x, y, colour):
    with s.at(x, y):
        s.glow(5, 0, 22, 5, BLACK, 0.4)
        s.path("M-14 0L-12 -11L0 -22L12 -11L14 0Q0 4 -14 0Z", s.linear(("#fbf3dc", "#b9a884"), (0, 0), (1, 0.4)), "#4a3a28", 0.6)
        s.path("M0 -22L-8 -10L-9 1.2L-5 1.8L-4 -9.5ZM0 -22L8 -10L9 1.2L5 1.8L4 -9.5ZM0 -22L0 -29L7 -26.5L0.6 -24.5Z", colour)
        s.path("M-3 2L0 -8L3 2Z", "#3a2a1c")


def _meadow(s, dice):
    s.rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, ("#a3bd62", "#7fa848", "#5c8c3a"))
    for _ in range(60):
        s.glow(dice.uniform(0, WIDTH), dice.uniform(HORIZON + 16, HEIGHT), dice.uniform(30, 80), dice.uniform(7, 16), dice.choice(("#c8d274", "#47782f")), 0.4)
    # Trampled earth between the armies, widening towards the viewer.
    for _ in range(70):
        depth = dice.random()
        x = WIDTH / 2 + dice.gauss(0, 14 + 42 * depth) + 14 * math.sin(depth * 6)
        s.glow(x, HORIZON + 8 + depth * 280, 22 + 46 * depth, 7 + 13 * depth, dice.choice(("#c2b07a", "#b0a068", "#cdbc88")), 0.6)
    for _ in range(520):
        x, y = dice.uniform(0, WIDTH), dice.uniform(HORIZON + 8, HEIGHT)
        size = 0.45 + (y - HORIZON) / 330
        if abs(x - WIDTH / 2) < 62 * size:
            s.ellipse(x, y, 1.5 * size, 0.9 * size, ("#dccba0", "#7d6a48"), opacity=0.8)
            continue
        with s.at(x, y, size):
            s.path("M-2.5 0L-4 -4L-1.2 -1.4L0 -5.5L1 -1.4L4 -4L2.5 0Z", dice.choice(("#4c7f30", "#b4cc6a", "#5f9238")), opacity=0.8)
            if dice.random() < 0.14:
                s.circle(0, -5, 1.1, dice.choice((WHITE, "#ffdf5a", "#ee7a6a")))


def save():
    dice = random.Random(9)
    s = Sprite(WIDTH, HEIGHT)
    s.rect(-2, -2, WIDTH + 4, HEIGHT + 4, "#7fa848")
    s.rect(-2, -2, WIDTH + 4, HORIZON + 3, ("#4f93d2", "#9cc8e6", "#f3ecd0"))
    s.glow(190, 40, 150, 60, "#fff6d0", 0.7)
    for _ in range(26):
        s.glow(dice.uniform(0, WIDTH), dice.uniform(14, 56), dice.uniform(24, 52), dice.uniform(4, 9), WHITE, 0.75)
    _mountains(s, dice)
    _castle(s, WIDTH / 2 + 62, HORIZON - 4)
    _meadow(s, dice)
    for y, size, haze in ((HORIZON + 1, 0.42, 0.38), (HORIZON + 5, 0.58, 0.18)):
        for x in range(0, WIDTH, 7):
            if abs(x - WIDTH / 2 - 28) > 62 * size / 0.42 or dice.random() < 0.12:
                _tree(s, dice, x + dice.uniform(-3, 3), y + dice.uniform(-1, 2), size * dice.uniform(0.8, 1.2), haze)
    for side, colour in ((-1, "#2f6fd0"), (1, "#cf3426")):
        for away, y in ((226, 114), (266, 122), (244, 142)):
            _tent(s, WIDTH / 2 + side * away, y, colour)
        for away, y, size in ((310, 126, 1.2), (345, 150, 1.4), (292, 176, 1.4), (330, 222, 1.7), (300, 280, 1.8), (346, 310, 2), (280, 372, 2.3), (325, 384, 2.4)):
            _tree(s, dice, WIDTH / 2 + side * away + dice.uniform(-5, 5), y, size)
        for away, y, size in ((258, 214, 1), (248, 220, 0.55), (150, 352, 1.1), (136, 356, 0.6)):
            _rock(s, WIDTH / 2 + side * away, y + side * 7, size)
    s.rect(0, HEIGHT - 90, WIDTH, 90, ((0, "#14260f", 0), (1, "#14260f", 0.45)))
    s.save("battle/battle_field")
