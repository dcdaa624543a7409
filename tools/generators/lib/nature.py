"""Land, water and whatever grows on it, for the three-quarter view."""

import math

from .iso import EDGE, SHADOW, between, diamond, strokes
from .palette import darken, lighten, mix
from .svg import outline

GRASS = "#7fae44"
EARTH = "#d2b176"
OAK, LIME, AUTUMN, BLOSSOM, FIR = "#4a9434", "#7cb238", "#e0922c", "#f0a0b0", "#2c7446"
CRAG = "#a49a8a"


def smooth(points):
    """Path data of the closed curve that rounds off a polygon."""
    middles = [between(a, b, 0.5) for a, b in zip(points, points[1:] + points[:1])]
    return "M{:.1f} {:.1f}".format(*middles[-1]) + "".join(
        "Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*p, *m) for p, m in zip(points, middles)) + "Z"


def _ring(rng, x, y, rx, ry, count, wobble):
    reaches = ((2 * math.pi * i / count, 1 + rng.uniform(-wobble, wobble)) for i in range(count))
    return [(x + rx * k * math.cos(angle), y + ry * k * math.sin(angle)) for angle, k in reaches]


def blob(rng, x, y, rx, ry, wobble=0.16):
    return smooth(_ring(rng, x, y, rx, ry, 12, wobble))


def puff(rng, x, y, rx, ry, count=9):
    """Path data of a scalloped shape: foliage, smoke, wool."""
    points = _ring(rng, x, y, rx, ry, count, 0.12)
    return "M{:.1f} {:.1f}".format(*points[-1]) + "".join(
        "A{0:.1f} {0:.1f} 0 0 1 {1:.1f} {2:.1f}".format(math.dist(a, b) * 0.58, *b)
        for a, b in zip(points[-1:] + points, points)) + "Z"


def spots(places, rx, ry):
    """Path data of many equal ellipses. One path of many parts is drawn much faster than many paths."""
    return "".join(f"M{x - rx:.1f} {y:.1f}a{rx} {ry} 0 0 0 {2 * rx} 0a{rx} {ry} 0 0 0 {-2 * rx} 0" for x, y in places)


def tufts(places):
    return "".join(f"M{x - 1.6:.1f} {y - 1.6:.1f}l1 1.6l0.5 -2.5l0.6 2.5l1.1 -1.7" for x, y in places)


def course(points):
    """Closely spaced points along a curve that follows the given ones."""
    for _ in range(3):
        points = [points[0], *(between(a, b, t) for a, b in zip(points, points[1:]) for t in (0.25, 0.75)), points[-1]]
    return points


def ribbon(s, points, width, colour, **attributes):
    """A strip that lies on the ground, and so looks narrower where it runs across the picture."""
    sides = [[], []]
    for before, (x, y), after in zip(points[:1] + points, points, points[1:] + points[-1:]):
        angle = math.atan2(after[1] - before[1], after[0] - before[0])
        reach = width / 2 * (1 + 0.09 * math.sin(x * 0.11 + y * 0.17))
        for side, sign in zip(sides, (reach, -reach)):
            side.append((x - math.sin(angle) * sign, y + math.cos(angle) * sign * 0.68))
    s.polygon(sides[0] + sides[1][::-1], colour, **attributes)


def scattered_along(rng, points, reach, count):
    places = (between(*points[i:i + 2], rng.random()) for i in rng.choices(range(len(points) - 1), k=count))
    return [(x + rng.uniform(-reach, reach), y + rng.uniform(-reach, reach) * 0.6) for x, y in places]


def roads(s, rng, courses, width, colour=EARTH):
    for spread, tone in ((5, mix(colour, GRASS, 0.65)), (1.5, darken(colour, 0.2)), (0, colour)):
        for points in courses:
            ribbon(s, points, width + spread, tone)
    for tone in (darken(colour, 0.16), lighten(colour, 0.4)):
        stones = [p for points in courses for p in scattered_along(rng, points, width * 0.34, len(points) * width // 6)]
        s.path(spots(stones, 1.3, 0.7), tone)


def river(s, rng, points, width):
    for spread, tone in ((16, "#62953a"), (9, "#dcc68c"), (2.5, "#7c7450"), (0, "#7fd2d4"), (-width * 0.2, "#4eb4d0"),
                         (-width * 0.5, "#3a9ac6")):
        ribbon(s, points, width + spread, tone)
    ripples = scattered_along(rng, points, width * 0.28, len(points) * 2)
    s.line("".join(f"M{x - 3:.1f} {y:.1f}q1.5 1 3 0t3 0" for x, y in ripples), "#e4faff", 0.5, opacity=0.7)


def meadow(s, rng):
    """Fills the picture with sunlit grass."""
    def anywhere(count):
        return [(rng.uniform(0, s.width), rng.uniform(0, s.height)) for _ in range(count)]

    s.rect(-1, -1, s.width + 2, s.height + 2,
           s.radial(("#a6c654", "#8bb848", "#5f9a3e"), s.width * 0.46, s.height * 0.44, s.width * 0.6))
    for tone in ("#4e8c36", "#c8d868") * 3:
        s.path("".join(blob(rng, x, y, size, size * 0.42, 0.35) for x, y in anywhere(34)
                       for size in [rng.uniform(12, 48)]), tone, opacity=0.13)
    for tone in ("#528a32", "#c0dc70"):
        s.line(tufts(anywhere(650)), tone, 0.5, opacity=0.75)
    for tone in ("#fffbe8", "#ffdc50", "#f08aa0"):
        s.path(spots([(x + rng.gauss(0, 6), y + rng.gauss(0, 2.6)) for x, y in anywhere(36) for _ in range(7)], 0.8,
                     0.65),
               tone)


def clearing(s, rng, at, rx, colour=EARTH, opacity=1.0):
    """Trodden ground with a frayed edge."""
    s.path(blob(rng, *at, rx * 1.07, rx * 0.55, 0.08), colour, opacity=0.35 * opacity)
    s.path(blob(rng, *at, rx * 0.95, rx * 0.47, 0.08), colour, opacity=0.85 * opacity)
    grit = _ring(rng, *at, rx * 0.62, rx * 0.31, int(rx), 0.35)
    s.path(spots(grit, 1, 0.5), darken(colour, 0.2), opacity=0.6 * opacity)


def field(s, at, a, b, crop="#ecc44c", soil="#8c6234"):
    """Rows of a standing crop."""
    back, right, front, left = corners = diamond(at, a, b)
    s.polygon(corners, soil, darken(soil, 0.3), 0.8)
    rows, count = int(b / 1.9), int(a * 1.3)
    plants = [between(between(back, left, (row + 0.6) / rows), between(right, front, (row + 0.6) / rows),
                      (i + 0.5) / count) for row in range(rows) for i in range(count)]
    s.line(strokes(((x, y), (x + 0.3, y - 2)) for x, y in plants), darken(crop, 0.22), 1.5)
    s.line(strokes(((x + 0.2, y - 1.6), (x + 0.5, y - 2.9 - math.sin(x * 5) * 0.5)) for x, y in plants),
           lighten(crop, 0.2), 1.05)


def tree(s, rng, at, size=10, colour=OAK):
    """`size` is the radius of the crown."""
    x, y = at
    s.ellipse(x + size * 0.5, y + size * 0.06, size * 1.1, size * 0.42, SHADOW, opacity=0.27)
    s.path(f"M{x - size * 0.2:.1f} {y:.1f}l{size * 0.1:.1f} {-size:.1f}h{size * 0.2:.1f}l{size * 0.1:.1f} {size:.1f}Z",
           "#62401f")
    bush(s, rng, (x, y - size * 0.75), size, colour)


def bush(s, rng, at, size, colour=OAK):
    x, y = at[0], at[1] - size * 0.55
    deep = mix(colour, "#12382c", 0.5)
    s.path(puff(rng, x, y, size * 0.92, size * 0.8), (mix(colour, deep, 0.3), deep), darken(deep, 0.4), 0.5)
    s.path(puff(rng, x - size * 0.14, y - size * 0.2, size * 0.66, size * 0.53, 8),
           (mix(colour, "#f4f088", 0.25), colour))
    lights = (puff(rng, x + dx * size, y + dy * size, size * k, size * k * 0.62, 6)
              for dx, dy, k in ((-0.3, -0.5, 0.27), (0.24, -0.36, 0.16), (-0.52, -0.08, 0.14)))
    s.path("".join(lights), mix(colour, "#fcf8a0", 0.48))


def pine(s, at, height=26, colour=FIR):
    x, y = at
    s.ellipse(x + height * 0.2, y, height * 0.36, height * 0.13, SHADOW, opacity=0.27)
    with s.at(x, y, height / 26):
        s.path("M-1 1V-5H1V1Z", "#55361c")
        s.path("M0 -26L4.4 -17.5L2.8 -17.6L6.6 -10.4L4.6 -10.6L8.6 -3.6Q0 0.6 -8.6 -3.6L-4.6 -10.6"
               "L-6.6 -10.4L-2.8 -17.6"
               "L-4.4 -17.5Z", darken(colour, 0.3), darken(colour, 0.62), 0.5)
        s.path("M0 -25.4L1.4 -17L-0.8 -17.8L-1.6 -16.8L-4 -17.7ZM-2.4 -15.8L1 -15.4L2 -9.6L-0.6 -10.6"
               "L-2.4 -9.4L-6 -10.6Z"
               "M-4.2 -8.6L1.4 -8L2.4 -2.4L-1 -3.6L-3.4 -2.2L-8 -3.8Z", (mix(colour, "#e0f080", 0.45), colour))


def rock(s, rng, at, width, height, colour=CRAG, cap=None):
    """A faceted boulder or crag. `cap` is the colour of snow or moss on top."""
    def corner(dx, dz):
        return (at[0] + (dx + rng.uniform(-0.07, 0.07)) * width, at[1] - (dz + rng.uniform(-0.05, 0.05)) * height)

    west, shoulder, peak, ridge, flank, east = (corner(*p) for p in (
        (-1, 0), (-0.72, 0.56), (-0.22, 1), (0.36, 0.88), (0.76, 0.42), (1, 0)))
    knot, toe = corner(0.04, 0.6), corner(-0.5, -0.22 * width / height)
    foot = (at[0] + width * 0.16, at[1] + width * 0.3)
    s.ellipse(at[0] + width * 0.36, at[1] + width * 0.08, width * 1.08, width * 0.36, SHADOW, opacity=0.27)

    def broken(*points):
        """Large rocks get ledges in their edges."""
        steps = [points[0]]
        for a, b in zip(points, points[1:]):
            for t in (0.33, 0.66) if width > 12 else ():
                x, y = between(a, b, t)
                steps.append((x + rng.uniform(-0.07, 0.07) * width, y + rng.uniform(-0.04, 0.04) * height))
            steps.append(b)
        return steps

    lit, top, brow = broken(foot, toe, west, shoulder), broken(shoulder, peak, ridge), broken(shoulder, knot)
    body = lit + top + broken(ridge, flank, east, foot)
    s.polygon(body, (mix(colour, "#50446c", 0.4), mix(colour, "#302c48", 0.62)))
    s.polygon(lit + brow + broken(knot, foot), (lighten(colour, 0.3), colour, darken(colour, 0.2)))
    s.polygon(top + broken(ridge, knot) + brow[::-1], cap or lighten(colour, 0.55))
    if width > 8:
        for start, end, base, tone in ((shoulder, knot, toe, "#403458"),
                                       (knot, flank, between(foot, east, 0.5), "#ffe8c8")):
            tops = [between(start, end, rng.uniform(t, t + 0.2)) for t in (0.1, 0.4, 0.7)]
            clefts = (outline(broken(p, between(p, (p[0] * 0.6 + base[0] * 0.4, base[1]), rng.uniform(0.5, 0.9)),
                                     (p[0] + width * 0.14, p[1] + height * 0.16))) for p in tops)
            s.path("".join(clefts), tone, opacity=0.2)
    s.polygon(body, None, EDGE, 0.5)


def smoke(s, at, size=3.0, colour="#f4f0ea"):
    for i in range(4):
        radius = size * (0.7 + 0.28 * i)
        s.glow(at[0] + size * 0.4 * i ** 1.5, at[1] - size * (0.6 + 0.9 * i), radius, radius, colour, 1 - 0.14 * i)
