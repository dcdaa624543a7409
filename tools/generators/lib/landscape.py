"""Composes a large picture out of many standing things."""

import math

from .nature import AUTUMN, CRAG, LIME, OAK, bush, meadow, pine, rock, tree
from .svg import Sprite


class Landscape:
    """A meadow with its origin at the centre and y down.

    Draw what lies flat straight on `s`, `keep_clear` what must stay open, and `stand` the rest, which is drawn back
    to front at the end.
    """

    def __init__(self, width, height, rng):
        self.s, self.rng = Sprite(width, height), rng
        self._clear = []
        self._taken = []
        self._standing = []
        meadow(self.s, rng)

    def centred(self):
        return self.s.at(self.s.width / 2, self.s.height / 2)

    def keep_clear(self, points, radius):
        self._clear += [(x, y, radius) for x, y in points]

    @staticmethod
    def _is_free(at, radius, circles):
        return all(math.hypot(at[0] - x, 2 * (at[1] - y)) > radius + reach for x, y, reach in circles)

    def stand(self, at, draw, radius=0):
        """`draw` is given `at`."""
        self._standing.append((at, draw))
        if radius:
            self._taken.append((*at, radius))

    def scatter(self, area, count, radius, draw, height=0):
        """Stands up to `count` things in the free parts of the ellipse (x, y, rx, ry), hiding nothing kept clear."""
        x, y, rx, ry = area
        for _ in range(count * 14):
            angle, reach = self.rng.uniform(0, math.tau), math.sqrt(self.rng.random())
            at = (round(x + rx * reach * math.cos(angle), 1), round(y + ry * reach * math.sin(angle), 1))
            in_view = abs(at[0]) < self.s.width / 2 + 8 and abs(at[1] - 10) < self.s.height / 2 + 12
            if in_view and self._is_free(at, radius, self._clear + self._taken) and self._is_free(
                    (at[0], at[1] - height), radius * 0.8, self._clear):
                self.stand(at, draw, radius)
                count -= 1
                if count == 0:
                    return

    def wood(self, area, count, colours=(OAK, OAK, OAK, LIME, LIME, AUTUMN), size=11):
        self.scatter(area, count, size * 0.8,
                     lambda at: tree(self.s, self.rng, at, size * self.rng.uniform(0.8, 1.2), self.rng.choice(colours)),
                     size * 1.5)

    def pinewood(self, area, count):
        greens = ("#2c7446", "#3a8444", "#25684c")
        self.scatter(area, count, 7.5, lambda at: pine(self.s, at, self.rng.uniform(25, 38), self.rng.choice(greens)),
                     16)

    def undergrowth(self, area, count):
        self.scatter(area, count, 5, lambda at: bush(self.s, self.rng, at, self.rng.uniform(3, 5), LIME))
        self.scatter(area, count // 2, 5, lambda at: rock(self.s, self.rng, at, self.rng.uniform(2.5, 5), 4.5))

    def crags(self, peaks, colour=CRAG):
        """Each peak is (x, y, width, height), and gets its foothills."""
        for x, y, width, height in peaks:
            self.keep_clear([(x, y - height * 0.25), (x, y - height * 0.6)], width * 0.6)
            for dx, dy, size in ((0, 0, 1), (-0.62, 0.14, 0.55), (0.66, 0.12, 0.62), (-0.1, 0.32, 0.36),
                                 (0.45, 0.36, 0.2)):
                cap = "#9cbc58" if 0.3 < size < 0.6 else None
                self.stand((x + dx * width, y + dy * width),
                           lambda at, w=width * size, h=height * size,
                           c=cap: rock(self.s, self.rng, at, w, h, colour, c),
                           width * size * 0.7)

    def raise_all(self):
        for at, draw in sorted(self._standing, key=lambda thing: thing[0][1]):
            draw(at)
