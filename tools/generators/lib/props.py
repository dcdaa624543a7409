"""The small things of a settlement: people, goods, fences, cottages."""

import math

from .glyphs import draw_glyph
from .iso import (BEAM, CRIMSON, EDGE, GRANITE, LINEN, PLANKS, PLASTER, SHADOW, Block, Material, above, between,
                  cast_shadow, cone, diamond, door, drum, flag, rounded, shade, strokes, windows)
from .nature import puff, smoke, spots
from .palette import GOLD, SILVER, darken, lighten
from .svg import outline


def person(s, at, colour, soldier=False):
    with s.at(*at):
        s.ellipse(1.2, 0, 2.6, 0.9, SHADOW, opacity=0.3)
        s.line("M-0.7 0v-2M0.7 0v-2" + "M2.2 0v-10" * soldier, EDGE, 0.7)
        s.path("M-1.8 -1.5L-1.3 -5Q0 -5.9 1.3 -5L1.8 -1.5Z", rounded(s, colour), EDGE, 0.35)
        s.circle(0, -6.4, 1.3, "#f4c496", EDGE, 0.3)
        s.path("M-1.5 -6.4A1.5 1.7 0 0 1 1.5 -6.4Z" + "M1.5 -9.6l0.7 -2.2l0.7 2.2Z" * soldier,
               SILVER[1] if soldier else BEAM)


def sheep(s, rng, at):
    x, y = at
    s.ellipse(x + 1, y, 4, 1.3, SHADOW, opacity=0.27)
    s.line(f"M{x - 1.6} {y}v-2M{x + 1.6} {y}v-2", EDGE, 0.6)
    s.path(puff(rng, x, y - 3, 2.9, 1.7, 7), ("#ffffff", "#d8d0c4"), "#7a6c5c", 0.3)
    s.ellipse(x + rng.choice((-3.2, 3.2)), y - 3.2, 1.2, 1, "#40342c")


def barrel(s, at):
    x, y = drum(s, at, 2.5, 5.4, PLANKS)
    s.line(f"M{x - 2.5} {y + 1.4}q2.5 2.2 5 0M{x - 2.5} {y + 4.2}q2.5 2.2 5 0", "#4a4440", 0.5)


def crate(s, at, size=2.8):
    Block(s, at, size, size, size * 1.9, Material("#d8a45c", "planks"), shadow=False).lid()


def sack(s, at):
    with s.at(*at):
        s.path("M-2.6 0Q-3.6 -3 -0.9 -4.8L-1.5 -6.2H1.5L0.9 -4.8Q3.6 -3 2.6 0Q0 1.2 -2.6 0Z", rounded(s, "#ecd8a8"),
               EDGE,
               0.4)


def haystack(s, at, size=1.0):
    with s.at(*at, size):
        s.ellipse(2, 0.5, 6.5, 2.4, SHADOW, opacity=0.27)
        s.path("M-5 0Q-5.4 -7 0 -9.4Q5.4 -7 5 0Q0 3 -5 0Z", rounded(s, "#eec450"), "#7a5418", 0.45)
        s.line("M-1 -7.4l-1.6 3M1 -7l1.2 3M-3 -3l-0.4 2.6M0 -3.4v3.4M3 -2.6l0.3 2", "#a87820", 0.4)


def logs(s, at, rows=3, length=12):
    """A stack whose cut ends face the lower left."""
    for row in range(rows):
        for i in range(rows - row):
            x, y = at[0] + (i + row / 2) * 3.6, at[1] + (i + row / 2) * 1.8 - row * 3.2 - 2
            trunk = f"M{x} {y}l{length} {-length / 2}"
            s.line(trunk, EDGE, 4.4)
            s.line(trunk, ("#a87040", "#7a4c28"), 3.5)
            s.circle(x, y, 1.9, "#f4d49a", EDGE, 0.4)
            s.circle(x, y, 0.8, None, "#b8884c", 0.35)


def coins(s, at, count):
    for i in range(count):
        s.ellipse(at[0] + math.sin(i * 2.1) * 0.4, at[1] - i * 1.15, 3.1, 1.6, (GOLD[0], "#f4bc30"), "#7a4c0c", 0.45)


def fence(s, *points):
    posts, rails = [], []
    for a, b in zip(points, points[1:]):
        count = max(1, round(math.dist(a, b) / 6))
        posts += [(p, above(p, 4.6)) for p in (between(a, b, i / count) for i in range(count + 1))]
        rails += [(above(a, z), above(b, z)) for z in (1.6, 3.5)]
    s.line(strokes(rails + posts), BEAM, 1.15)
    s.line(strokes(rails + posts), "#d8ac6c", 0.5)


def poles(s, pairs, width=1.0):
    data = strokes(pairs)
    s.line(data, EDGE, width + 0.7)
    s.line(data, "#cf9c58", width)


def stall(s, at, colour, wares, a=7, b=5):
    """A counter under a striped awning."""
    cast_shadow(s, at, a, b, 10)
    counter = Block(s, at, a - 1, b - 1, 3.6, PLANKS, shadow=False).lid()
    _, _, front, left = diamond(counter.top, a - 2.5, b - 2.5)
    s.path(spots([between(left, front, i / 4) for i in range(5)], 1.3, 1.2), wares, EDGE, 0.3)
    feet = diamond(at, a, b)
    back, right, front, left = tops = [above(p, z) for p, z in zip(feet, (16, 16, 12, 12))]
    poles(s, list(zip(feet, tops))[1:], 0.5)
    for start, tone in enumerate((colour, LINEN)):
        stripes = ([between(back, right, i / 7), between(back, right, (i + 1) / 7), between(left, front, (i + 1) / 7),
                    above(between(left, front, (i + 0.8) / 7), -2), above(between(left, front, (i + 0.2) / 7), -2),
                    between(left, front, i / 7)] for i in range(start, 7, 2))
        s.path("".join(map(outline, stripes)), (lighten(tone, 0.2), darken(tone, 0.08)), EDGE, 0.25)


def tent(s, at, radius, colour=CRIMSON):
    s.ellipse(at[0] + radius * 0.5, at[1] + 1, radius * 1.3, radius * 0.55, SHADOW, opacity=0.27)
    top = drum(s, at, radius, radius * 0.8, Material(LINEN, "cloth"))
    with s.at(*at, radius / 10):
        s.path("M-5.5 4.2l3 -8l3 8.8Z", EDGE)
    flag(s, cone(s, top, radius + 1, radius * 1.3, colour), GOLD[1], 4, 0.5)


def chimney(s, at, height=8, size=1.8, material=GRANITE, fumes="#f4f0ea"):
    top = Block(s, at, size, size, height, material, shadow=False).lid().top
    s.polygon(diamond(top, size * 0.55, size * 0.55), EDGE)
    smoke(s, top, size * 1.5, fumes)


def cottage(s, rng, at, roof, along="u", height=9):
    a, b = (9, 6.5) if along == "u" else (6.5, 9)
    house = Block(s, at, a, b, height, PLASTER)
    with house.left():
        door(s, a * 0.6, 3.2, 5.6, bars=None)
        windows(s, [a * 1.45], 3, 2.6, 3.4)
    with house.right():
        windows(s, [b], 3, 2.6, 3.4)
    house.gable(roof, 8.5, along)
    if rng.random() < 0.6:
        chimney(s, above(at, height + 6), 5, 1.3)


def emblem(s, at, glyph, colour, radius=6):
    """A round sign that says what a building is for."""
    s.circle(*at, radius, (lighten(colour, 0.15), shade(colour)), EDGE, 1.7)
    s.circle(*at, radius, None, GOLD, 0.9)
    draw_glyph(s, glyph, *at, radius * 1.5, (GOLD[0], GOLD[0], GOLD[1]), 0)


def flame(s, at, size, lean=0.0):
    with s.plane(at, (size / 10, 0), (-lean * size / 10, size / 10)):
        tongue = "M0 1C-7 1 -6 -6 -3.6 -9Q-3.2 -6.6 -2 -6Q-3 -12 1 -17Q1 -12 3.4 -9Q4 -10 4 -11.4C7 -6 7 1 0 1Z"
        s.path(tongue, ("#e03418", "#ff8c1c"))
        with s.at(0, 0.4, 0.6):
            s.path(tongue, ("#ffc030", "#fff6b8"))


def crystal(s, at, height, colour, tilt=0):
    with s.at(*at, height / 20, tilt):
        s.path("M-2.6 0L-4 -14L0 -20L4 -14L2.6 0Q0 1.4 -2.6 0Z", (colour, shade(colour, 1.4)), darken(colour, 0.65),
               0.7)
        s.path("M-2.4 0L-3.7 -14L0 -19.5L0.6 -13L0.3 0.6Z", (lighten(colour, 0.85), colour))
