"""The valley of the crystal caves, and the caves in five grades of richness."""

import random

from lib.buildings import DOORWAY
from lib.landscape import Landscape
from lib.nature import blob, clearing, course, roads, rock
from lib.props import crystal
from lib.svg import Sprite

# Where the scene puts its markers, with y down.
CAVES = [(-176, -60), (-101, -80), (-40, -28), (-50, 38), (42, 8), (32, -65), (102, -107), (149, -41), (125, 23),
         (160, 88)]
STONE = "#8a84a4"
GRADES = ("#60d8a0", "#58d0f0", "#6c8cff", "#b060f0", "#f060b8")
# Foot, height and tilt. A richer cave has more of them.
SHARDS = (((13, 9), 15, 10), ((-21, 7), 11, -22), ((20, 8), 12, 30), ((4, -17), 15, 16), ((-12, -14), 13, -26),
          ((17, -8), 14, 28), ((-3, -22), 17, -6))


def cave(grade):
    s, rng, colour = Sprite(64, 64), random.Random(f"cave {grade}"), GRADES[grade]
    with s.at(32, 43):
        s.glow(0, -11, 31, 30, colour, 0.45 + 0.1 * grade)
        rock(s, rng, (13, -3), 15, 21, STONE)
        rock(s, rng, (-4, 1), 22, 31, STONE)
        s.path("M-14 5Q-15 -11 -6 -13Q3 -11 3 7Z", DOORWAY, "#4a4462", 1.2)
        s.glow(-5.5, 2, 8, 8, colour, 0.9)
        for at, height, tilt in SHARDS[:3 + grade]:
            crystal(s, at, height + grade, colour, tilt)
        s.sparkle(15, -5, 2.5 + 0.4 * grade)
    s.save(f"caves/crystal_cave{grade}")


def valley():
    rng = random.Random("crystal valley")
    land = Landscape(700, 360, rng)
    mouths = [(x, y + 10) for x, y in CAVES]

    def outcrop(at):
        colour = rng.choice(GRADES[1:4])
        land.s.glow(at[0], at[1] - 3, 11, 8, colour, 0.5)
        for dx, height, tilt in ((-2.5, 7, -28), (2.5, 8, 26), (0, 11, 0)):
            crystal(land.s, (at[0] + dx, at[1]), height, colour, tilt)

    with land.centred():
        for spread, opacity in ((1.15, 0.3), (1, 0.45), (0.8, 0.5)):
            land.s.path(blob(rng, 50, -60, 390 * spread, 185 * spread), "#6e6a88", opacity=opacity)
        trail = course([(-370, 30), (-240, -10), *mouths, (190, 200)])
        roads(land.s, rng, [trail], 7, "#b4a490")
        land.keep_clear(trail, 7)
        for mouth in mouths:
            clearing(land.s, rng, mouth, 31, "#a49cb0")
        land.keep_clear(CAVES + mouths, 34)
        land.crags([(-310, -105, 52, 74), (-225, -125, 46, 62), (-135, -140, 42, 52), (-35, -122, 46, 66),
                    (40, -150, 36, 44), (190, -125, 46, 64), (275, -85, 56, 86), (325, 5, 46, 66), (245, 30, 32, 46),
                    (290, 125, 44, 58)], "#7c7898")
        land.pinewood((-230, 95, 140, 80), 70)
        land.pinewood((10, 135, 110, 45), 26)
        land.pinewood((-290, -40, 70, 36), 10)
        land.scatter((30, -20, 320, 130), 34, 7, outcrop)
        land.undergrowth((-60, 90, 300, 80), 26)
        land.raise_all()
    land.s.save("caves/crystal_valley")


valley()
for richness in range(len(GRADES)):
    cave(richness)
