"""The world map: its ground, everything that stands on a tile, and the marks."""

import math
import random
from functools import partial

from lib.buildings import DOORWAY, PAVING, castle, portico, steps
from lib.iso import (AZURE, BASALT, BEAM, CRIMSON, EDGE, GILT, GRANITE, MARBLE, SANDSTONE, SHADOW, SLATE, THATCH, TILE,
                     Block, above, banner, diamond, door, flag, iso, rampart, shade, tower, windows)
from lib.nature import AUTUMN, EARTH, LIME, OAK, blob, bush, clearing, field, pine, rock, spots, tree, tufts
from lib.palette import GOLD, NAVY, OUTLINE, RED, WHITE, darken, lighten
from lib.props import coins, cottage, crystal, emblem, flame, haystack, logs, poles
from lib.svg import Sprite
from lib.treasure import draw_treasure

TILE_SIZE = 60
BLOCK_TILES = 5  # the ground repeats after this many tiles, both ways
BLOCK = TILE_SIZE * BLOCK_TILES
FIGURE = 64
FRAMES = 6


def pond(s, rng):
    for rx, tone in ((15, "#6c9c3c"), (12.5, "#cfc084"), (10.5, ("#3c94bc", "#78ccd4"))):
        s.path(blob(rng, 0, 0, rx, rx * 0.52, 0.12), tone)
    s.line("M-5 0q1.5 1 3 0M1 2q1.5 1 3 0", "#e4faff", 0.45)
    s.line("M8 1l-0.6 -5M9.4 1.4v-6M10.6 1l1 -4.4", "#48742c", 0.6)


def ground():
    """Every tile cuts its square out of one pattern that wraps round, so that neighbours join."""
    rng = random.Random(3)
    things = []

    def strew(count, reach, draw):
        things.extend((rng.uniform(0, BLOCK), rng.uniform(0, BLOCK), reach, draw) for _ in range(count))

    def patch(colour):
        return lambda s, rng: s.path(blob(rng, 0, 0, size := rng.uniform(10, 34), size * 0.48, 0.35), colour,
                                     opacity=0.14)

    def cluster(rng, count):
        return [(rng.uniform(-7, 7), rng.uniform(-3.5, 3.5)) for _ in range(count)]

    for colour in ("#4e9038", "#c4d060"):
        strew(8, 80, lambda s, _, colour=colour: s.glow(0, 0, 80, 52, colour, 0.42))
        strew(48, 48, patch(colour))
    strew(7, 18, lambda s, rng: clearing(s, rng, (0, 0), rng.uniform(8, 15), "#c4b470", 0.55))
    for colour in ("#588c34", "#b4d46c"):
        strew(70, 11, lambda s, rng, colour=colour: s.line(tufts(cluster(rng, 3)), colour, 0.5))
    for colour in ("#fffbe8", "#ffdc50", "#f4a0b0"):
        strew(9, 9, lambda s, rng, colour=colour: s.path(spots(cluster(rng, 6), 0.7, 0.6), colour))
    # Whatever has height keeps to the tiles' corners, clear of the cities and too small to be taken for a forest.
    landmarks = [pond] + [lambda s, rng: (pine(s, (-3, 2), 13), pine(s, (4, 5), 10))] * 3
    landmarks += [lambda s,
                  rng: (tree(s, rng, (2, 2), 4.6, rng.choice((OAK, LIME))), bush(s, rng, (-4, 4), 2.6, LIME))] * 5
    landmarks += [lambda s, rng: (rock(s, rng, (0, 0), 4, 4.4), rock(s, rng, (5, 2), 2, 2.2))] * 4
    for corner, draw in zip(rng.sample(range(BLOCK_TILES ** 2), len(landmarks)), landmarks):
        row, column = divmod(corner, BLOCK_TILES)
        things.append((column * TILE_SIZE + rng.uniform(-7, 7), row * TILE_SIZE + rng.uniform(-5, 5), 20, draw))

    for index in range(BLOCK_TILES ** 2):
        s = Sprite(TILE_SIZE, TILE_SIZE)
        s.inset(-1, "#84b046")
        row, column = divmod(index, BLOCK_TILES)
        for seed, (x, y, reach, draw) in enumerate(things):
            dx, dy = ((p - (tile + 0.5) * TILE_SIZE + BLOCK / 2) % BLOCK - BLOCK / 2
                      for p, tile in ((x, column), (y, row)))
            if max(abs(dx), abs(dy)) < reach + TILE_SIZE / 2:
                with s.at(dx + TILE_SIZE / 2, dy + TILE_SIZE / 2):
                    draw(s, random.Random(seed))
        s.save(f"world/Tiled_{index}")


def save(name, draw, zoom=1.0):
    s = Sprite(FIGURE, FIGURE)
    with s.at(FIGURE / 2, 43, zoom):
        draw(s, random.Random(name))
    s.save(f"world/{name}")


def stronghold(s, rng, rank, stone=SANDSTONE, roof=TILE, cloth=CRIMSON, light="#ffd870", soil=EARTH):
    """A walled keep that gains roofs and towers with its `rank`, 0 to 2."""
    clearing(s, rng, (0, 1), 44, soil)
    back, right, front, left = corners = diamond((0, 0), 16, 16)
    s.polygon(corners, shade(stone.colour, 0.5))
    for corner in (left, right):
        rampart(s, corner, back, 11, stone, 4)
    for u, v in ((-14, 2), (2, -14))[:rank]:
        tower(s, iso(u, v), 5, 35, stone, roof, light=light)
    keep = Block(s, iso(-2, -2), 9, 9, 26 + 2 * rank, stone)
    with keep.left():
        banner(s, 9, 24 + 2 * rank, cloth, 1.4)
    with keep.right():
        windows(s, (5, 13), 15, 3, 6, light)
    keep.hip(roof, 17)
    flag(s, above(keep.top, 17), cloth, 9, 1.1)
    for corner in (left, right):
        rampart(s, corner, front, 11, stone, 4)
        tower(s, corner, 6, 19, stone, roof, light=light)
    with s.plane(left, (1, 0.5), (0, 1)):
        door(s, 16, 8, 9.5, (darken(light, 0.5), light))
    tower(s, front, 6, 16, stone, roof if rank else None, light=light)


def dark_city(s, rng, rank):
    s.glow(0, -18, 44, 42, "#6c20b0", 0.55)
    stronghold(s, rng, rank, BASALT, "#3c2850", "#a020c8", ("#90ff60", "#ff9030", "#ff4030")[rank], "#483c50")
    for at, tilt in (((-32, 13), -20), ((27, 16), 18), ((34, 12), 30))[:rank + 1]:
        crystal(s, at, 13, "#a040e0", tilt)


def holy_city(s, rng, rank):
    s.glow(0, -22, 42, 38, "#fff4b0", 0.9)
    clearing(s, rng, (0, 1), 43, PAVING)
    roof = ("#58a8d8", "#48b898", GILT)[rank]
    for at in (iso(-17, 8), iso(8, -19))[:rank]:
        tower(s, at, 5.4, 32, MARBLE, roof, light="#8cd4f4")
    hall = Block(s, iso(0, -2), 12, 16, 18, MARBLE)
    with hall.right():
        windows(s, (5, 12, 20, 27), 5, 3.4, 9, "#8cd4f4")
    with hall.left():
        door(s, 12, 8, 11, GOLD)
    hall.gable(roof, 14, "v")
    plinth = Block(s, above(hall.top, 10), 4.5, 4.5, 9, MARBLE, shadow=False).lid()
    steps(s, iso(0, 21), 10, 2)
    portico(s, iso(0, 16), 8, 12, roof)
    draw_treasure(s, "grail", plinth.top[0], plinth.top[1] - 10, 25)


def pegasus_city(s, rng):
    """The pegasus that the map shows on the tile, rearing before the marble walls it guards."""
    clearing(s, rng, (0, 1), 43, "#e8f4f8")
    back, right, front, left = diamond((0, 0), 16, 16)
    for corner in (left, right):
        rampart(s, corner, back, 11, MARBLE, 4)
        tower(s, corner, 5, 24, MARBLE, "#58b4e0", light="#8cd4f4")
    tower(s, back, 6, 34, MARBLE, "#58b4e0", light="#8cd4f4")
    s.glow(2, 12, 24, 7, SHADOW, 0.6)
    with s.at(2, -8, 1.3):
        pegasus(s, 1)


def war_fort(s, rng):
    stronghold(s, rng, 0, GRANITE, "#8c2824", GILT, soil="#a08c68")
    emblem(s, (20, 14), "crossed-swords", CRIMSON, 9)


def farmstead(s, rng):
    clearing(s, rng, (0, 0), 30)
    field(s, iso(7, -5), 7, 9)
    cottage(s, rng, iso(-7, -7), THATCH)
    field(s, iso(0, 9), 14, 5.8)
    haystack(s, (-21, -3), 0.8)


def forest(s, rng):
    clearing(s, rng, (0, 0), 29, "#4c7c30")
    for at, height in (((-3, -9), 31), ((11, -6), 27), ((-15, -4), 27), ((21, 2), 21)):
        pine(s, at, height)
    tree(s, rng, (3, 3), 9)
    tree(s, rng, (-18, 6), 7, AUTUMN)
    logs(s, (-4, 12), 2, 10)


def mine(s, rng, colour):
    clearing(s, rng, (0, 0), 30, lighten(colour, 0.15))
    rock(s, rng, (12, -4), 15, 22, colour)
    rock(s, rng, (-4, 0), 21, 31, colour)
    with s.plane((-9, 4.5), (1, 0.25), (0, 1)):
        s.path("M-5 0V-11H5V0Z", DOORWAY)
        poles(s, [((-5, 0), (-5, -11)), ((5, 0), (5, -11)), ((-6.6, -11), (6.6, -11))], 1.6)
    s.line("M-12 4l-7 6M-7 5.4l-6 6.6M-15 5.6l6.4 1.8M-18 8.2l6.6 2", BEAM, 0.8)


def nuggets(s, rng, places, size, colour):
    for at in places:
        rock(s, rng, at, size, size * 1.3, colour)


def ore_mine(s, rng):
    mine(s, rng, "#8c94a8")
    nuggets(s, rng, ((12, 7), (19, 8), (6, 11), (14, 12)), 4.2, "#c8d8ec")
    s.sparkle(13, 3, 3)


def gold_mine(s, rng):
    mine(s, rng, "#dca848")
    nuggets(s, rng, ((-6, -17), (5, -10), (16, -12), (-17, -6)), 2.4, "#ffd028")
    nuggets(s, rng, ((18, 7), (13, 11)), 4.2, "#ffc820")
    coins(s, (5, 11), 5)
    s.sparkle(16, 2, 3.4)


def crystal_mine(s, rng):
    s.glow(2, -10, 30, 28, "#c070ff", 0.6)
    crystal(s, (6, -16), 23, "#b060f0", 14)
    mine(s, rng, "#787098")
    for at, height, colour, tilt in (((-14, -14), 13, "#58d0f0", -28), ((8, 9), 14, "#58d0f0", -18),
                                     ((19, 8), 16, "#e070e0", 24),
                                     ((13, 11), 23, "#b060f0", 2)):
        crystal(s, at, height, colour, tilt)
    s.sparkle(12, -6, 3.4)


def wing(s, at, beat, data, fill, ribs, rib_colour):
    with s.plane(at, (1, 0), (-0.3 * (1 - beat), beat)):
        s.path(data, fill, EDGE, 0.6)
        s.line(ribs, rib_colour, 0.6)


def dragon(s, beat):
    hide, horn = RED, "#fff0c8"
    sail = ("M0 0L-3 -13L4 -25Q10 -20 21 -20Q15 -15 19 -10Q13 -9 14 -3Q9 -4 8 1Z", ("#ffb048", "#c83c24"),
            "M-3 -13Q8 -19 21 -20M-3 -13Q8 -14 19 -10M-3 -13Q7 -9 14 -3", "#6c1512")
    with s.at(-4, 0, (0.85, 1), -22):
        wing(s, (0, -4), beat, sail[0], hide[1:], *sail[2:])
    s.path("M24 -4l3.6 -7l1.6 8Z", hide[0], EDGE, 0.5)
    s.path("M-13 -17l4.6 -0.4l-2.6 3.6l4.6 0.6l-3 3l4.4 2l-4 2ZM9 0l4 -1l-0.4 3l4 0l-1 3Z", horn, EDGE, 0.4)
    s.path("M-16 -18Q-9 -17 -10 -10Q-9 -5 -2 -5Q7 -5 12 2Q17 7 22 4Q26 1 26 -5Q30 5 22 9Q15 12 8 7"
           "Q0 10 -8 6Q-16 1 -16 -11Z",
           hide, EDGE, 0.6)
    s.path("M-16 -11Q-16 1 -8 6Q0 10 8 7Q-2 7 -7 3Q-13 -1 -14 -11Z", ("#ffe098", "#e8a040"), EDGE, 0.3)
    s.path("M2 1Q9 -1 9 6L7 10L9 13L3 14L4 10Q0 7 2 1ZM-8 1Q-4 1 -5 6L-9 8L-9 11L-13 9L-11 6L-8 4.6Z", hide, EDGE, 0.5)
    s.path("M-16 -18Q-13 -23 -8 -24Q-12 -21 -13 -17ZM-19 -18Q-17 -23 -14 -25L-16 -18Z", horn, EDGE, 0.4)
    s.path("M-12 -15Q-14 -20 -20 -18L-27 -15.6L-27.6 -13L-20 -13L-25.6 -10L-24 -9L-15 -10Z", hide, EDGE, 0.55)
    s.path("M-26 -13l0.8 1.6l0.8 -1.6l0.8 1.4l0.8 -1.4Z", WHITE)
    s.path("M-20.6 -15.6l3 -1.2l-0.6 1.8Z", "#fff060")
    wing(s, (-2, -3), beat, *sail)


def pegasus(s, beat):
    coat, mane = (WHITE, "#f0f0f8", "#b0b8d8"), ("#fff0b0", "#e8a830")
    pinion = ("M0 1Q-6 -8 0 -15Q7 -22 20 -25Q19 -20 14 -18L19 -18Q17 -13 12 -12L16 -11Q14 -7 9 -6.6L12 -5Q8 1 0 1Z",
              (WHITE, "#b8d8f8"), "M14 -18L4 -14M12 -12L3 -10M9 -6.6L2 -6M1 -14Q5 -8 1 -2", "#88a4d0")
    with s.at(-3, 0, (0.85, 1), -24):
        wing(s, (0, -4), beat, *pinion)
    s.path("M11 -3Q18 -8 21 -2Q23 3 28 3Q22 8 18 3Q16 -2 12 0Z", mane, EDGE, 0.5)
    for legs, colour in (("M-7 3L-13 7L-11 12M7 3L8 9L13 14", coat[2]), ("M-9 1L-17 2L-18 8M10 2L13 7L19 11", coat[1])):
        s.line(legs, EDGE, 3.2)
        s.line(legs, colour, 2.1)
    s.path(spots(((-11, 12.6), (13.4, 14.4), (-18, 8.6), (19.5, 11.4)), 1.5, 1.3), GOLD[1], EDGE, 0.4)
    s.path("M-15 -20Q-7 -21 -6 -15Q-2 -13 -3 -9L0 -5L-9 -5Z", mane, EDGE, 0.5)
    s.path("M-14 -19L-13 -23L-16.4 -19.6Q-20 -18 -24 -11.4Q-23 -8.6 -20.6 -10L-15.6 -12.6Q-13 -9 -13 -3"
           "Q-13 5 -6 5.4L5 5"
           "Q13 7 13 0Q13 -6 6 -5.4Q0 -4 -5 -6Q-8 -17 -14 -19Z", coat, EDGE, 0.6)
    s.circle(-17.6, -15.8, 0.75, EDGE)
    s.line("M-13 -4Q-8 -2 -6 -7", GOLD[1], 1.1)
    wing(s, (-2, -3), beat, *pinion)


def clips():
    for frame in range(FRAMES):
        phase = math.tau * frame / FRAMES
        for draw in (dragon, pegasus):
            s = Sprite(FIGURE, FIGURE)
            s.glow(33, 55, 22, 7, SHADOW, 0.6)
            with s.at(31.5, 33 - 1.6 * math.sin(phase)):
                draw(s, 0.68 + 0.32 * math.cos(phase))
            s.save(f"world/{draw.__name__}_map_{frame}")
        s = Sprite(FIGURE, FIGURE)
        s.glow(32, 36, 30, 22, "#ff7018", 0.5)
        for puff in range(3):
            rise = (puff + frame / FRAMES) / 3
            s.glow(35 + 9 * rise, 27 - 17 * rise, 6 + 5 * rise, 5 + 4 * rise, "#282020",
                   0.85 * math.sin(math.pi * rise))
        for i, (x, y, size) in enumerate(((34, 32, 11), (17, 43, 8.5), (46, 45, 9), (29, 51, 6))):
            flame(s, (x, y), size * (1 + 0.16 * math.sin(phase + 2 * i)), 0.2 * math.cos(phase + 2.6 * i))
        s.save(f"world/fire_map_{frame}")


def marks():
    s = Sprite(FIGURE, FIGURE)
    bubble = s.radial(((0, "#90e0ff", 0.05), (0.7, "#70d0ff", 0.2), (1, "#b8f0ff", 0.7)), 32, 36, 34)
    s.path("M1.5 44C0 -12 64 -12 62.5 44A30.5 15 0 0 1 1.5 44Z", bubble, "#d8f8ff", 0.8)
    s.line("M9 25Q13 11 25 7", WHITE, 1.8, opacity=0.8)
    s.save("world/city_shield")

    s = Sprite(FIGURE, FIGURE)
    for angle in range(0, 360, 90):
        with s.at(32, 32, rotate=angle):
            s.path("M-30 -17V-30H-17L-20 -26.6H-26.6V-20Z", GOLD[:2], OUTLINE, 0.7)
    s.save("world/map_focus")

    s = Sprite(18, 18)
    s.path("M1.4 2.4Q9 -0.6 16.6 2.4V10Q16 15 9 17.4Q2 15 1.4 10Z", GOLD, OUTLINE, 0.7)
    s.path("M2.8 3.4Q9 1 15.2 3.4V10Q14.6 14 9 15.9Q3.4 14 2.8 10Z", NAVY[1:])
    s.save("world/cityCamp_0")

    s = Sprite(18, 18)
    poles(s, [((3, 17), (3, 2))], 1.1)
    s.path("M3.6 2.6Q7 1 10 2.6T17 3L14.4 6.8L17 10.6Q13 12 10 10.4T3.6 10.6Z", ("#8cd4ff", "#2c78e0"), OUTLINE, 0.7)
    s.circle(3, 1.8, 1.4, GOLD, OUTLINE, 0.4)
    s.sparkle(9, 6.4, 2.8, GOLD[0])
    s.save("world/occupy_self")

    s = Sprite(40, 20, slices=(7, 8, 7, 8))
    s.rect(0.5, 3.5, 39, 13, OUTLINE, GOLD[1], 0.7, 4.5, fill_opacity=0.72)
    s.save("world/map_name_strip")


ground()
for rank in range(3):
    save(f"cityCard_{rank}", partial(stronghold, rank=rank), 0.68)
    save(f"darkcity{rank + 1}", partial(dark_city, rank=rank), 0.68)
    save(f"holycity{rank + 1}", partial(holy_city, rank=rank), 0.68)
save("pegasuscity", pegasus_city, 0.68)
save("guildwarcity2", war_fort, 0.68)
save("guildwarcity1", partial(castle, stone=GRANITE, roof=GILT, pennant=CRIMSON), 0.37)
save("alliancecity", partial(castle, stone=MARBLE, roof=SLATE, cloth=AZURE), 0.37)
for name, draw in (("Farm", farmstead), ("Forest", forest), ("OreMine", ore_mine), ("GoldMine", gold_mine),
                   ("crystalmine", crystal_mine)):
    save(name, draw, 0.92)
clips()
marks()
