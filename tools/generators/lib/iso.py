"""Architecture in the game's three-quarter view.

On the ground, u runs to the lower right and v to the lower left. Things are placed by the picture point of their
footprint's centre and are drawn back to front. The sun stands at the upper left.
"""

import math
import random
from collections import namedtuple

from .palette import GOLD, darken, lighten, mix
from .svg import outline

EDGE = "#38220f"
SHADOW = "#16240f"
LINE = 0.55
BEAM = "#5e3a1e"

Material = namedtuple("Material", "colour pattern")
SANDSTONE = Material("#e6d0a4", "stone")
GRANITE = Material("#b4ada0", "stone")
MARBLE = Material("#f4eedf", "stone")
BRICK = Material("#c0764e", "stone")
BASALT = Material("#625a74", "stone")
PLASTER = Material("#f6e6c0", "frame")
PLANKS = Material("#bc8748", "planks")

TILE, SLATE, COPPER, THATCH, SHINGLE, GILT = "#d0492e", "#3f74b8", "#3c9c88", "#dcae52", "#8e5c38", "#f0b830"
CRIMSON, AZURE, LINEN = "#c22e24", "#2f66b4", "#f8efd8"


def iso(u, v, z=0, origin=(0, 0)):
    return (origin[0] + u - v, origin[1] + (u + v) / 2 - z)


def above(point, height):
    return (point[0], point[1] - height)


def between(a, b, amount):
    return (a[0] + (b[0] - a[0]) * amount, a[1] + (b[1] - a[1]) * amount)


def strokes(pairs):
    """Path data of separate straight lines."""
    return "".join(f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}" for a, b in pairs)


def shade(colour, amount=1.0):
    return mix(colour, "#43305c", 0.46 * amount)


def rounded(s, colour):
    """The fill of something round and upright."""
    stops = ((0, colour), (0.24, lighten(colour, 0.35)), (0.55, shade(colour, 0.3)), (1, shade(colour, 1.3)))
    return s.linear(stops, (0, 0), (1, 0))


def diamond(at, a, b):
    """The back, right, front and left corners of a footprint reaching a along u and b along v."""
    return [iso(u, v, 0, at) for u, v in ((-a, -b), (a, -b), (a, b), (-a, b))]


def cast_shadow(s, at, a, b, height):
    back, right, front, left = diamond(at, a + 0.8, b + 0.8)
    reach = min(height * 0.42, 13)
    moved = [(x + reach, y + reach * 0.22) for x, y in (back, right, front)]
    s.polygon([back, *moved, front, left], SHADOW, opacity=0.3)


def face(s, left, right):
    """Draws on the upright surface between two ground points: x from its left end, y negative upwards."""
    length = span(left, right)
    return s.plane(left, ((right[0] - left[0]) / length, (right[1] - left[1]) / length), (0, 1))


def span(left, right):
    return math.hypot(right[0] - left[0], 2 * (right[1] - left[1])) / math.sqrt(2)


def _facing(colour, left, right):
    slope = (right[1] - left[1]) / span(left, right)
    return shade(colour, min(max(0.42 - slope * 1.1, 0), 1))


def _pattern(s, material, colour, width, height):
    if material.pattern == "frame":
        bays = max(1, round(width / 7))
        step = width / bays
        beams = [((i * step, 0), (i * step, -height)) for i in range(bays + 1)]
        beams += [((0, -z), (width, -z)) for z in (0.4, height * 0.36, height)]
        beams += [((i * step, 0), ((i + (-1) ** i) * step, -height * 0.36)) for i in range(bays)]
        s.line(strokes(beams), BEAM, 0.85)
    elif material.pattern == "planks":
        s.line(strokes(((x, 0), (x, -height)) for x in range(2, int(width), 2)), darken(colour, 0.3), 0.35)
    else:
        rng = random.Random(int(width * 31 + height))
        bricks = [(x + row % 2 * 2, -3 - row * 2.6) for row in range(int((height - 0.5) / 2.6))
                  for x in range(0, int(width) - 4, 4)]
        for tone in (darken(colour, 0.17), lighten(colour, 0.28)):
            chosen = rng.sample(bricks, len(bricks) // 4)
            if chosen:
                s.path("".join(f"M{x + 0.3} {y:.1f}h3.2v1.9h-3.2Z" for x, y in chosen), tone)


def wall(s, left, right, height, material, merlons=False):
    width, colour = span(left, right), _facing(material.colour, left, right)
    top = f"H{width:.2f}"
    if merlons:
        step = width / (2 * max(1, round(width / 5.4)) + 1)
        top = f"h{step:.2f}v2.6h{step:.2f}v-2.6" * round((width / step - 1) / 2) + top
    with face(s, left, right):
        s.path(f"M0 0V{-height - 2.6 * merlons:.1f}{top}V0Z", (lighten(colour, 0.12), darken(colour, 0.13)), EDGE, LINE)
        _pattern(s, material, colour, width, height)


class Block:
    """A box, drawn when made. Doors and windows go on `left()` and `right()`, then a roof or battlements."""

    def __init__(self, s, at, a, b, height, material, shadow=True):
        self.s, self.at, self.a, self.b, self.height, self.material = s, at, a, b, height, material
        self.top = above(at, height)
        _, self._right, self._front, self._left = diamond(at, a, b)
        if shadow:
            cast_shadow(s, at, a, b, height + 6)
        wall(s, self._left, self._front, height, material)
        wall(s, self._front, self._right, height, material)

    def left(self):
        return face(self.s, self._left, self._front)

    def right(self):
        return face(self.s, self._front, self._right)

    def lid(self, colour=None):
        colour = colour or self.material.colour
        self.s.polygon(diamond(self.top, self.a, self.b), (lighten(colour, 0.35), colour), EDGE, LINE)
        return self

    def battlements(self, standing=None):
        """`standing` draws whatever stands inside the parapet."""
        back, right, front, left = corners = diamond(self.top, self.a + 0.9, self.b + 0.9)
        self.s.polygon(corners, shade(self.material.colour, 0.55))
        for ends in ((left, back), (back, right)):
            wall(self.s, *ends, 2.2, self.material, merlons=True)
        if standing:
            standing()
        for ends in ((left, front), (front, right)):
            wall(self.s, *ends, 2.2, self.material, merlons=True)
        return self

    def gable(self, colour, rise, along="u", eaves=1.8):
        gable_roof(self.s, self.top, self.a, self.b, rise, colour, along, eaves, self.material)
        return self

    def hip(self, colour, rise, eaves=1.8):
        """Slopes on all four sides: a pyramid on a square block."""
        a, b = self.a + eaves, self.b + eaves
        _, right, front, left = diamond(self.top, a, b)
        u, v = max(a - b, 0), max(b - a, 0)
        near = iso(u, v, rise, self.top)
        slope(self.s, front, right, iso(u, -v, rise, self.top), near, shade(colour))
        slope(self.s, left, front, near, iso(-u, v, rise, self.top), colour)
        return self


def slope(s, eave_start, eave_end, ridge_end, ridge_start, colour):
    """One tiled plane of a roof."""
    corners = [eave_start, eave_end, ridge_end, ridge_start]
    s.polygon(corners, (lighten(colour, 0.26), colour, darken(colour, 0.14)), EDGE, LINE)
    rows = max(2, round(math.dist(between(eave_start, eave_end, 0.5), between(ridge_start, ridge_end, 0.5)) / 3.2))
    courses = [(between(eave_start, ridge_start, i / rows), between(eave_end, ridge_end, i / rows))
               for i in range(rows + 1)]
    joints, pale = [], []
    rng = random.Random(rows)
    for row, (lower, upper) in enumerate(zip(courses, courses[1:])):
        count = max(1, round(math.dist(*lower) / 3.6))
        for i in range(count - row % 2):
            first, second = ((i + k + row % 2 / 2) / count for k in (0, 1))
            joints.append((between(*lower, first), between(*upper, first)))
            if rng.random() < 0.2:
                pale.append(outline([*joints[-1], between(*upper, second), between(*lower, second)]))
    if pale:
        s.path("".join(pale), lighten(colour, 0.5), opacity=0.35)
    s.line(strokes(courses[1:-1] + joints), darken(colour, 0.5), 0.35, opacity=0.55)


def gable_roof(s, at, a, b, rise, colour, along="u", eaves=1.8, material=None):
    """A ridge along u or v; `material` closes the gable that shows."""
    lit = along == "u"
    length, half = (a, b) if lit else (b, a)

    def point(ridgewise, across, z=0):
        return iso(ridgewise, across, z, at) if lit else iso(across, ridgewise, z, at)

    end, wide, drop = length + eaves, half + eaves, -eaves * rise / half * 0.6
    near, far = point(end, 0, rise), point(-end, 0, rise)
    s.polygon([far, near, point(end, -wide, drop), point(-end, -wide, drop)], shade(colour, 1.2), EDGE, LINE)
    if material:
        tone = shade(material.colour) if lit else material.colour
        s.polygon([point(length, -half), point(length, 0, rise), point(length, half)], (darken(tone, 0.25), tone), EDGE,
                  LINE)
        s.ellipse(*point(length, 0, rise * 0.36), rise * 0.11, rise * 0.14, "#40301f", BEAM, 0.6)
    slope(s, point(-end, wide, drop), point(end, wide, drop), near, far, colour if lit else shade(colour, 0.6))
    s.line(strokes([(point(end, wide, drop), near), (near, point(end, -wide, drop))]), BEAM, 1.1)
    s.line(strokes([(far, near)]), lighten(colour, 0.5), 0.8)


def _band(x, y, radius, height):
    arc = f"A{radius:.1f} {radius / 2:.1f} 0 0"
    return f"M{x - radius:.1f} {y - height:.1f}v{height}{arc} 0 {x + radius:.1f} {y:.1f}v{-height}"


def drum(s, at, radius, height, material, lid=None):
    """A cylinder. Returns the centre of its top."""
    x, y = at
    s.path(_band(x, y, radius, height) + "Z", rounded(s, material.colour), EDGE, LINE)
    rng, marks = random.Random(int(radius * 7 + height)), []
    for _ in range(int(radius * height / 7) if material.pattern == "stone" and height > 4 else 0):
        angle, z = rng.uniform(0.3, 2.5), 1.5 + 2.6 * rng.randrange(int((height - 1.5) / 2.6))
        marks.append([(x + radius * math.cos(t), y - z + radius / 2 * math.sin(t))
                      for t in (angle, angle + min(2.4 / radius, 0.4))])
    if marks:
        s.line(strokes(marks), "#40282c", 1.6, opacity=0.15, stroke_linecap="butt")
    s.ellipse(x, y - height, radius, radius / 2, lid or lighten(material.colour, 0.3), EDGE, LINE)
    return (x, y - height)


def cone(s, at, radius, height, colour):
    x, y = at
    s.path(f"M{x} {y - height}Q{x - radius * 0.38} {y - height * 0.36} {x - radius} {y}"
           f"A{radius} {radius / 2} 0 0 0 {x + radius} {y}Q{x + radius * 0.38} {y - height * 0.36} {x} {y - height}Z",
           rounded(s, colour), EDGE, LINE)
    rings = ((radius * (0.76 * t + 0.24 * t * t), y - height * (1 - t) * (1 - 0.28 * t))
             for t in (0.3, 0.48, 0.66, 0.84))
    s.line("".join(_band(x, level, reach, 0) for reach, level in rings), darken(colour, 0.55), 0.35, opacity=0.6)
    s.circle(x, y - height, 0.9, GOLD, EDGE, 0.3)
    return (x, y - height)


def dome(s, at, radius, colour):
    x, y = at
    peak = y - radius * 1.15
    s.path(f"M{x - radius} {y}A{radius} {radius * 1.15} 0 0 1 {x + radius} {y}"
           f"A{radius} {radius / 2} 0 0 1 {x - radius} {y}Z",
           s.radial((lighten(colour, 0.7), colour, shade(colour, 1.4)), x - radius * 0.4, y - radius * 0.65,
                    radius * 1.5),
           EDGE, LINE)
    s.line("".join(f"M{x} {peak}Q{x + radius * k * 1.05} {peak + radius * 0.2} {x + radius * k} "
                   f"{y + radius / 2 * math.sqrt(1 - k * k):.1f}" for k in (-0.75, -0.28, 0.28, 0.75)), GOLD[1], 0.55)
    s.line(f"M{x} {peak}v-4", GOLD[1], 0.9)
    s.circle(x, peak - 1.4, 1.4, GOLD, EDGE, 0.35)
    return (x, peak)


def tower(s, at, radius, height, material=SANDSTONE, roof=TILE, pennant=None, light="#ffd870"):
    """A round tower under a pointed roof, or with battlements when `roof` is None. Returns its highest point."""
    x, y = at
    s.ellipse(x + radius * 0.7, y + 1, radius * 1.5, radius * 0.6, SHADOW, opacity=0.28)
    drum(s, at, radius, height, material)
    for z in range(int(height) - 11, 3, -13):
        with s.at(x - radius * 0.2, y + radius * 0.45):
            window(s, 0, z, min(radius * 0.36, 2.8), 4.6, light)
    s.path(_band(x, y - height + 4.5, radius, 4) + "Z", SHADOW, opacity=0.2)
    top = drum(s, (x, y - height + 2), radius + 1.2, 3, material, shade(material.colour, 0.8))
    if roof:
        top = cone(s, top, radius + 2.4, radius * 2.3 + 2, roof)
    else:
        count = int(radius * 1.2)
        for angle in sorted((2 * math.pi * (i + 0.3) / count for i in range(count)), key=math.sin):
            mx, my = top[0] + (radius + 0.2) * math.cos(angle), top[1] + (radius + 0.6) / 2 * math.sin(angle)
            s.rect(mx - 1.4, my - 2.8, 2.8, 3.2, shade(lighten(material.colour, 0.2), 0.45 + math.cos(angle) * 0.45),
                   EDGE, 0.4)
    if pennant:
        flag(s, top, pennant, 8 if roof else 14)
    return top


def rampart(s, left, right, height, material=SANDSTONE, depth=7):
    """A curtain wall with a walk on top, between any two points that are not above one another."""
    left, right = sorted((left, right))
    s.polygon([left, right, (right[0] + 8, right[1] + 4), (left[0] + 8, left[1] + 4)], SHADOW, opacity=0.26)
    angle = math.atan2(2 * (right[1] - left[1]), right[0] - left[0])
    walk = [above(p, height - 2.5) for p in (left, right)]
    rear = [(x + depth * math.sin(angle), y - depth / 2 * math.cos(angle)) for x, y in walk]
    wall(s, *rear, 1.5, material, merlons=True)
    s.polygon(rear + walk[::-1], shade(material.colour, 0.6))
    wall(s, left, right, height - 1, material, merlons=True)


def arch(x, z, width, height):
    """Path data, on a face, of a round-headed opening whose sill is z above the ground."""
    r = width / 2
    return f"M{x - r:.2f} {-z}v{r - height:.2f}a{r:.2f} {r:.2f} 0 0 1 {width:.2f} 0V{-z}Z"


def window(s, x, z, width=2.8, height=4.8, light="#ffd870"):
    s.path(arch(x, z, width, height), (lighten(light, 0.5), darken(light, 0.2)), EDGE, 0.6)


def windows(s, xs, z, width=2.8, height=4.8, light="#ffd870"):
    s.path("".join(arch(x, z, width, height) for x in xs), light, EDGE, 0.65)
    s.line("".join(f"M{x} {-z}v{-height}M{x - width / 2} {-z - height * 0.48:.1f}h{width}" for x in xs), BEAM, 0.35)


def door(s, x, width, height, fill=("#96602e", "#53301a"), bars=EDGE):
    s.path(arch(x, 0, width + 2, height + 1), "#d8c8a4", EDGE, 0.4)
    s.path(arch(x, 0, width, height), fill, EDGE, 0.5)
    if bars:
        s.line("".join(f"M{x + k * width:.1f} 0v{abs(k) * width * 0.3 - height:.1f}" for k in (-0.25, 0, 0.25)) +
               "".join(f"M{x - width / 2} {-height * k:.1f}h{width}" for k in (0.25, 0.6)), bars, 0.4)


def banner(s, x, z, colour=CRIMSON, size=1.0):
    """A hanging whose rod is z above the ground."""
    with s.at(x, -z, size):
        s.path("M-2.4 0H2.4V10L0 8L-2.4 10Z", (lighten(colour, 0.15), darken(colour, 0.2)), EDGE, 0.4)
        s.path("M0 2L1.4 4.2L0 6.4L-1.4 4.2ZM-3 -0.5H3V0.5H-3Z", GOLD[1])


def flag(s, at, colour, pole=12, size=1.0):
    s.line(f"M{at[0]} {at[1]}v{-pole}", EDGE, 0.65)
    with s.at(at[0], at[1] - pole, size):
        s.path("M0 0Q3 -1.4 5.5 0.4T11 1.2Q8 4.6 5.5 3.6T0 4.4Z", (lighten(colour, 0.3), colour), EDGE, 0.4)
