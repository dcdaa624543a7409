"""Writes sprites in the subset of SVG that the game's renderer draws: shapes, gradients, opacity, transforms."""

import math
import re
from contextlib import contextmanager

from . import output


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def outline(points):
    """Path data of the closed polygon through (x, y) points."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def symmetric(half):
    """Closes path data (absolute M, L, Q and C, from x = 0 to x = 0) with its mirror image."""
    segments = [(command, re.findall(r"(-?[\d.]+) (-?[\d.]+)", rest))
                for command, rest in re.findall(r"([MLQC])([^MLQC]+)", half)]
    data = half
    for (_, before), (command, points) in reversed(list(zip(segments, segments[1:]))):
        data += command + " ".join(f"{-float(x):g} {y}" for x, y in [*reversed(points[:-1]), before[-1]])
    return data + "Z"


def star_points(x, y, outer, inner, tips=5):
    """The corners of a star whose first tip points up."""
    angles = (math.pi * i / tips for i in range(2 * tips))
    radii = (outer, inner) * tips
    return [(x + radius * math.sin(angle), y - radius * math.cos(angle)) for angle, radius in zip(angles, radii)]


class Sprite:
    """One picture, in design units with y down.

    A fill or stroke is "#rrggbb", None, a gradient made by this sprite, or a tuple of stops, which runs from the
    shape's top to its bottom. A stop is a colour, (offset, colour) or (offset, colour, opacity).
    Further keywords become attributes: opacity=0.5, stroke_dasharray="2 1".
    """

    def __init__(self, width, height, slices=None, pivot=None):
        """`slices` is the nine-slice border, one number or (left, top, right, bottom); `pivot` is (x, y)."""
        self.width, self.height = width, height
        self._root = f'width="{number(width)}" height="{number(height)}" viewBox="0 0 {number(width)} {number(height)}"'
        if slices is not None:
            sides = slices if isinstance(slices, tuple) else (slices,) * 4
            self._root += f' data-slice="{" ".join(map(number, sides))}"'
        if pivot is not None:
            self._root += f' data-pivot="{" ".join(map(number, pivot))}"'
        self._gradients = {}
        self._body = []

    def linear(self, stops, start=(0, 0), end=(0, 1), absolute=False):
        """A gradient between two points: fractions of the shape's box, or coordinates when `absolute`."""
        values = [number(v) if absolute else f"{number(v * 100)}%" for v in (*start, *end)]
        units = ' gradientUnits="userSpaceOnUse"' if absolute else ""
        return self._gradient("linearGradient", 'x1="{}" y1="{}" x2="{}" y2="{}"'.format(*values) + units, stops)

    def radial(self, stops, x, y, radius):
        place = f'cx="{number(x)}" cy="{number(y)}" r="{number(radius)}" gradientUnits="userSpaceOnUse"'
        return self._gradient("radialGradient", place, stops)

    def path(self, data, fill=None, stroke=None, width=1, **attributes):
        self._shape("path", fill, stroke, width, d=data, **attributes)

    def line(self, data, stroke, width=1, **attributes):
        self.path(data, None, stroke, width, **attributes)

    def polygon(self, points, fill=None, stroke=None, width=1, **attributes):
        self.path(outline(points), fill, stroke, width, **attributes)

    def rect(self, x, y, w, h, fill=None, stroke=None, width=1, radius=0, **attributes):
        self._shape("rect", fill, stroke, width, x=x, y=y, width=w, height=h, rx=max(radius, 0), **attributes)

    def inset(self, margin, fill=None, stroke=None, width=1, radius=0, **attributes):
        """A rectangle `margin` inside the sprite's edges."""
        size = (self.width - 2 * margin, self.height - 2 * margin)
        self.rect(margin, margin, *size, fill, stroke, width, radius, **attributes)

    def circle(self, x, y, radius, fill=None, stroke=None, width=1, **attributes):
        self._shape("circle", fill, stroke, width, cx=x, cy=y, r=radius, **attributes)

    def ellipse(self, x, y, rx, ry, fill=None, stroke=None, width=1, **attributes):
        self._shape("ellipse", fill, stroke, width, cx=x, cy=y, rx=rx, ry=ry, **attributes)

    def glow(self, x, y, rx, ry, colour, opacity=1):
        """An ellipse that fades to nothing at its edge: a light, or in black a soft shadow."""
        stops = ((0, colour, opacity), (0.45, colour, opacity * 0.6), (0.8, colour, opacity * 0.14), (1, colour, 0))
        with self.at(x, y, scale=(rx / 10, ry / 10)):
            self.circle(0, 0, 10, self.radial(stops, 0, 0, 10))

    def sparkle(self, x, y, radius, colour="#ffffff"):
        self.glow(x, y, radius, radius, colour, 0.5)
        self.polygon(star_points(x, y, radius, radius * 0.2, 4), colour)

    @contextmanager
    def at(self, x=0, y=0, scale=1, rotate=0):
        """Draws about the origin (x, y), turned clockwise in degrees; `scale` is one number or (x, y)."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        transform = f"translate({number(x)} {number(y)}) rotate({number(rotate)}) scale({sx:.5g} {sy:.5g})"
        self._body.append(f'<g transform="{transform}">')
        yield
        self._body.append("</g>")

    @contextmanager
    def plane(self, origin, across, down):
        """Draws on a slanted surface, whose x and y axes are the vectors `across` and `down`."""
        self._body.append(f'<g transform="matrix({" ".join(f"{v:.5g}" for v in (*across, *down, *origin))})">')
        yield
        self._body.append("</g>")

    def save(self, path):
        """`path` is "folder/name"; the name alone identifies the sprite in the game."""
        gradients = [f'<{tag} id="g{i}" {rest}</{tag}>' for (tag, rest), i in self._gradients.items()]
        root = f'<svg xmlns="http://www.w3.org/2000/svg" {self._root} stroke-linejoin="round" stroke-linecap="round">'
        lines = [root, "<defs>", *gradients, "</defs>", *self._body, "</svg>\n"]
        output.write(f"art/{path}.svg", "\n".join(lines).encode())

    def _gradient(self, tag, place, stops):
        text = ""
        for index, stop in enumerate(stops):
            offset, colour, *rest = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
            opacity = f' stop-opacity="{number(rest[0])}"' if rest else ""
            text += f'<stop offset="{number(offset)}" stop-color="{colour}"{opacity}/>'
        return f"url(#g{self._gradients.setdefault((tag, f'{place}>{text}'), len(self._gradients))})"

    def _paint(self, paint):
        return self.linear(paint) if isinstance(paint, tuple) else paint or "none"

    def _shape(self, tag, fill, stroke, stroke_width, **attributes):
        attributes["fill"] = self._paint(fill)
        if stroke:
            attributes.update(stroke=self._paint(stroke), stroke_width=stroke_width)
        text = " ".join(f'{key.replace("_", "-")}="{number(value)}"' for key, value in attributes.items())
        self._body.append(f"<{tag} {text}/>")
