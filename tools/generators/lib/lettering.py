"""Turns words into outlines, since the renderer draws no SVG text. For logos and emblems, not for labels."""

import functools
import struct
from pathlib import Path

TITLE_FONT = "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf"
TEXT_FONT = "/usr/share/fonts/truetype/lato/Lato-Black.ttf"

_ON_CURVE, _SHORT_X, _SHORT_Y, _REPEAT, _SAME_X, _SAME_Y = 1, 2, 4, 8, 16, 32
_WORD_OFFSETS, _MORE_COMPONENTS = 1, 32


class _Font:
    """Reads the little of a TrueType file that plain Latin letters and digits need."""

    def __init__(self, path):
        self._data = Path(path).read_bytes()
        records = (self._read("4s4xI", 12 + 16 * i) for i in range(self._word(4)))
        self._tables = {tag.decode(): offset for tag, offset in records}
        self.units = self._word(self._tables["head"] + 18)

    def index(self, character):
        cmap = self._tables["cmap"]
        subtables = (cmap + self._read("I", cmap + 8 + 8 * i)[0] for i in range(self._word(cmap + 2)))
        table = next(offset for offset in subtables if self._word(offset) == 4)
        stride, code = self._word(table + 6), ord(character)
        end = next(at for at in range(table + 14, table + 14 + stride, 2) if self._word(at) >= code)
        start, delta, jump = (self._word(end + 2 + stride * i) for i in (1, 2, 3))
        if jump:
            code = self._word(end + 2 + stride * 3 + jump + 2 * (code - start))
        return (code + delta) & 0xFFFF

    def advance(self, index):
        return self._word(self._tables["hmtx"] + 4 * min(index, self._word(self._tables["hhea"] + 34) - 1))

    def contours(self, index):
        """Lists of (x, y, on_curve)."""
        if self._word(self._tables["head"] + 50):
            start, end = self._read("II", self._tables["loca"] + 4 * index)
        else:
            start, end = (2 * half for half in self._read("HH", self._tables["loca"] + 2 * index))
        if start == end:
            return []
        at = self._tables["glyf"] + start
        (count,) = self._read("h", at)
        return self._simple(at + 10, count) if count >= 0 else self._composite(at + 10)

    def _simple(self, at, count):
        ends = [last + 1 for last in self._read(f"{count}H", at)]
        at += 2 * count + 2 + self._word(at + 2 * count)
        flags = []
        while len(flags) < ends[-1]:
            flag = self._data[at]
            flags += [flag] * (1 + self._data[at + 1] if flag & _REPEAT else 1)
            at += 2 if flag & _REPEAT else 1
        xs, at = self._coordinates(at, flags, _SHORT_X, _SAME_X)
        ys, at = self._coordinates(at, flags, _SHORT_Y, _SAME_Y)
        points = [(x, y, flag & _ON_CURVE) for x, y, flag in zip(xs, ys, flags)]
        return [points[first:last] for first, last in zip([0, *ends], ends)]

    def _composite(self, at):
        contours, flags = [], _MORE_COMPONENTS
        while flags & _MORE_COMPONENTS:
            layout = "HHhh" if self._word(at) & _WORD_OFFSETS else "HHbb"
            flags, index, dx, dy = self._read(layout, at)
            contours += [[(x + dx, y + dy, on) for x, y, on in contour] for contour in self.contours(index)]
            at += struct.calcsize(layout)
        return contours

    def _coordinates(self, at, flags, short, same):
        values, value = [], 0
        for flag in flags:
            if flag & short:
                value += self._data[at] if flag & same else -self._data[at]
                at += 1
            elif not flag & same:
                value += self._read("h", at)[0]
                at += 2
            values.append(value)
        return values, at

    def _read(self, layout, at):
        return struct.unpack_from(">" + layout, self._data, at)

    def _word(self, at):
        return self._read("H", at)[0]


_font = functools.cache(_Font)


def _contour_path(points):
    def anchor(point, neighbour):
        x, y = neighbour[:2] if neighbour[2] else ((point[0] + neighbour[0]) / 2, (point[1] + neighbour[1]) / 2)
        return f"{x:.2f} {y:.2f}"

    first = points[0]
    data = "M" + anchor(first, first if first[2] else points[-1])
    for point, following in zip(points, points[1:] + [first]):
        place = f"{point[0]:.2f} {point[1]:.2f}"
        data += f"L{place}" if point[2] else f"Q{place} {anchor(point, following)}"
    return data + "Z"


def text_path(text, x, y, size, font=TITLE_FONT, spacing=0):
    """Path data of `text`, centred on x with its baseline at y."""
    face = _font(font)
    scale = size / face.units
    indices = [face.index(character) for character in text]
    pen = x - (sum(face.advance(index) * scale + spacing for index in indices) - spacing) / 2
    data = ""
    for index in indices:
        for contour in face.contours(index):
            data += _contour_path([(pen + px * scale, y - py * scale, on) for px, py, on in contour])
        pen += face.advance(index) * scale + spacing
    return data
