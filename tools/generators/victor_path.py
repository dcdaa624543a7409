"""The victor path: the map of its thirteen lands, the mist over the last three, and the ground under a stage's levels."""

import random

from lib.iso import BASALT, CRIMSON, GRANITE, THATCH, tower
from lib.landscape import Landscape
from lib.nature import blob, clearing, course, field, river, roads, rock
from lib.palette import WHITE
from lib.props import cottage, flame, tent
from lib.svg import Sprite

WIDTH, HEIGHT = 700, 360
# As in VP/VPLaunchWin.xml, but with y down.
STAGES = ((-170, -73), (-85, -92), (0, -70), (88, -94), (178, -68), (150, 2), (55, 8), (-45, -2), (-140, 6),
          (-178, 80), (-65, 88), (50, 82), (170, 88))
# The soil of the lands that are not meadow, by stage.
SOILS = {2: "#3f7c3c", 4: "#8d9484", 5: "#9c9078", 6: "#5c9478", 7: "#ecc870", 8: "#eef6fc", 9: "#6c605c",
         10: "#5c6458", 11: "#e4d4a0", 12: "#647088", 13: "#8c5c48"}


def lay_road(land, points, width):
    lane = course(points)
    roads(land.s, land.rng, [lane], width)
    land.keep_clear(lane, width * 0.7)


def frame_with_woods(land):
    for x in (-300, 300):
        land.pinewood((x, -90, 70, 90), 22)
        land.wood((x, 70, 70, 120), 24)
    land.undergrowth((0, 0, 340, 180), 36)


def campaign_map():
    rng = random.Random("victor path")
    land = Landscape(WIDTH, HEIGHT, rng)
    s = land.s
    with land.centred():
        for stage, soil in SOILS.items():
            x, y = STAGES[stage - 1]
            s.glow(x, y, 84, 56, soil)
            s.path(blob(rng, x, y, 50, 32), soil, opacity=0.75)
        for rx, ry, water in ((128, 52, "#e4d4a0"), (118, 45, "#6cc4dc"), (100, 36, "#3494c4")):
            s.path(blob(rng, -50, 168, rx, ry, 0.08), water)
        land.keep_clear([(x, 150) for x in range(-150, 60, 30)], 50)
        stream = course(((30, -200), (42, -130), (36, -80), (70, -48), (130, -40), (230, -14), (380, -20)))
        river(s, rng, stream, 12)
        land.keep_clear(stream, 10)
        field(s, (-208, -108), 16, 12)
        land.keep_clear([(-208, -108)], 26)
        lay_road(land, ((-380, -40), (-240, -56), *STAGES[:5], (205, -30), *STAGES[5:9], (-200, 36), *STAGES[9:]), 9)
        land.keep_clear([(x, y + down) for x, y in STAGES for down in (0, 24)], 28)

        for at in ((-140, -112), (-214, -76), (-28, -108)):
            land.stand(at, lambda at: cottage(s, rng, at, THATCH), 14)
        land.crags(((152, -112, 22, 30), (224, -92, 24, 40)))
        land.crags(((-98, -24, 16, 26), (-186, -14, 14, 22)), "#6c605c")
        land.stand((-98, -48), lambda at: flame(s, at, 5))
        for at, height in (((-62, -30), 22), ((-8, -20), 26)):
            land.stand(at, lambda at, h=height: rock(s, rng, at, 14, h, "#9cacc0", WHITE), 10)
        for at in ((100, -12), (16, 40), (96, 44)):
            land.stand(at, lambda at: tent(s, at, 8), 10)
        for at, stone in (((-222, 84), BASALT), ((-130, 66), BASALT), ((8, 70), GRANITE), ((130, 76), GRANITE),
                          ((212, 74), GRANITE)):
            land.stand(at, lambda at, stone=stone: tower(s, at, 7, 20, stone, pennant=CRIMSON), 10)
        land.wood((-85, -104, 70, 50), 16, size=8)
        land.wood((200, 30, 50, 40), 6, size=8)
        land.pinewood((110, 140, 130, 24), 12)
        frame_with_woods(land)
        land.raise_all()
    s.save("victor_path/victor_path_map")


def mist():
    s, rng = Sprite(480, 150), random.Random("mist")
    for _ in range(46):
        s.glow(rng.uniform(64, 416), rng.uniform(48, 108), rng.uniform(44, 62), rng.uniform(28, 40), "#f0f4f8", 0.8)
    s.save("victor_path/victor_path_mist")


def stage_ground():
    """One road winds through three rows of six camps."""
    rng = random.Random("stage")
    land = Landscape(WIDTH, HEIGHT + 30, rng)
    rows = [[(-180 + 70 * column, -35 + 70 * row) for column in range(6)] for row in range(3)]
    with land.centred():
        for camps in rows:
            y = camps[0][1]
            lay_road(land, [(x, y + 8 + 6 * (-1) ** i) for i, x in enumerate(range(-390, 400, 70))], 11)
            for x, _ in camps:
                clearing(land.s, rng, (x, y + 16), 32)
            land.keep_clear([(x, y + down) for x, _ in camps for down in (-8, 18)], 30)
        land.wood((0, -110, 260, 40), 30)
        land.wood((0, 175, 260, 24), 20)
        frame_with_woods(land)
        land.raise_all()
    land.s.save("victor_path/victor_path_ground")


campaign_map()
mist()
stage_ground()
