"""What every jointed figure is made of: a canvas that crops itself, limbs, and poses that blend.

A figure faces right and stands on the origin, y down. A foot soldier is 100 units tall.
"""

import math
import re
from contextlib import contextmanager
from functools import lru_cache
from types import SimpleNamespace

from ..palette import BLACK, OUTLINE, darken, lighten
from ..svg import Sprite

EDGE = 2.1


@lru_cache(maxsize=None)
def _corners(data):
    numbers = [float(text) for text in re.findall(r"-?[\d.]+", data)]
    return min(numbers[::2]), min(numbers[1::2]), max(numbers[::2]), max(numbers[1::2])


@lru_cache(maxsize=None)
def shaded(colour):
    return ((0, lighten(colour, 0.42)), (0.45, colour), (1, darken(colour, 0.42)))


class Canvas(Sprite):
    """Without a size it just fits what is drawn on it, which keeps a hundred figures cheap. Paths must be absolute."""

    def __init__(self, width=0, height=0):
        super().__init__(width, height)
        self._frame = (0j, 1 + 0j, 1j)  # the origin and the two axes
        self._reach = []

    @contextmanager
    def at(self, x=0, y=0, scale=1, rotate=0):
        outer = origin, across, down = self._frame
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        cos, sin = math.cos(math.radians(rotate)), math.sin(math.radians(rotate))
        self._frame = (origin + across * x + down * y, (across * cos + down * sin) * sx, (down * cos - across * sin) * sy)
        with super().at(x, y, scale, rotate):
            yield
        self._frame = outer

    def _shape(self, tag, fill, stroke, stroke_width, **given):
        if tag == "path":
            left, top, right, bottom = _corners(given["d"])
        elif tag == "rect":
            left, top, right, bottom = given["x"], given["y"], given["x"] + given["width"], given["y"] + given["height"]
        else:
            rx, ry = given.get("rx", given.get("r")), given.get("ry", given.get("r"))
            left, top, right, bottom = given["cx"] - rx, given["cy"] - ry, given["cx"] + rx, given["cy"] + ry
        edge = stroke_width / 2 if stroke else 0
        origin, across, down = self._frame
        self._reach += [origin + across * x + down * y for x in (left - edge, right + edge) for y in (top - edge, bottom + edge)]
        super()._shape(tag, fill, stroke, stroke_width, **given)

    def part(self, data, colour, edge=EDGE):
        """An outlined piece, lit from the upper left."""
        self.path(data, self.linear(shaded(colour), (0.2, 0), (0.8, 1)), OUTLINE, edge)

    def ball(self, x, y, radius, colour, edge=EDGE):
        self.circle(x, y, radius, self.linear(shaded(colour), (0.2, 0), (0.8, 1)), OUTLINE, edge)

    def rod(self, data, colour, width):
        """An outlined stroke: a limb, a shaft or a beam."""
        self.line(data, OUTLINE, width + 2 * EDGE - 0.6)
        self.line(data, darken(colour, 0.22), width)
        with self.at(-width * 0.14, -width * 0.14):
            self.line(data, lighten(colour, 0.14), width * 0.52)

    def shadow(self, x, half_width):
        self.glow(x + 5, -1, half_width, 7 + half_width * 0.1, BLACK, 0.5)

    def save(self, path):
        if not self.width:
            self._crop()
        super().save(path)

    def _crop(self):
        left, top = math.floor(min(p.real for p in self._reach)), math.floor(min(p.imag for p in self._reach))
        width, height = math.ceil(max(p.real for p in self._reach)) - left, math.ceil(max(p.imag for p in self._reach)) - top
        self._root = Sprite(width, height, pivot=(-left, -top))._root
        self._body = [f'<g transform="translate({-left} {-top})">', *self._body, "</g>"]


def through(*points):
    """Path data of a line through points given as complex numbers."""
    return "M" + "L".join(f"{point.real:.1f} {point.imag:.1f}" for point in points)


def turned(point, degrees):
    return point * complex(math.cos(math.radians(degrees)), math.sin(math.radians(degrees)))


def joint(start, end, bone, bend):
    """Where two bones of one length meet between two points. A bend of 1 is a knee, -1 an elbow."""
    span = end - start
    rise = math.sqrt(max(bone * bone - abs(span) ** 2 / 4, 0))
    return start + span / 2 - 1j * bend * rise * span / max(abs(span), 0.01)


class Pose(SimpleNamespace):
    """Angles, amounts and points (as complex numbers)."""

    def but(self, **changes):
        return Pose(**{**vars(self), **changes})

    def towards(self, other, amount):
        return Pose(**{key: value + (getattr(other, key) - value) * amount for key, value in vars(self).items()})


def frames(count, *keys):
    """`count` poses through (frame, pose) keys, which run from the first frame to the last."""
    poses = []
    for index in range(count):
        (start, first), (end, second) = next(pair for pair in zip(keys, keys[1:]) if index <= pair[1][0])
        poses.append(first.towards(second, (index - start) / (end - start)))
    return poses


def cycle(count, pose_at):
    """The poses of a loop; `pose_at` takes the phase as an angle in radians."""
    return [pose_at(2 * math.pi * index / count) for index in range(count)]
