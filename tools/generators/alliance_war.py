"""The alliance war: the battlefield's ground, and an area's castle under foreign colours and under one's own."""

import random

from lib.buildings import castle
from lib.iso import AZURE, CRIMSON, GRANITE, MARBLE, SLATE, TILE
from lib.landscape import Landscape
from lib.nature import clearing, course, river, roads
from lib.props import flame, tent
from lib.svg import Sprite

# As in alliance_war_battlefield.cpp, but with y down.
COLUMNS = range(-310, 311, 155)
ROWS = range(-176, 177, 88)


def ground():
    rng = random.Random("battlefield")
    land = Landscape(1010, 580, rng)
    s = land.s
    with land.centred():
        for _ in range(14):
            s.glow(rng.uniform(-450, 450), rng.uniform(-260, 260), 110, 56, "#94804c", 0.55)
        stream = course(((-60, -310), (-84, -200), (-70, -130), (-88, -50), (-68, 40), (-86, 130), (-64, 310)))
        river(s, rng, stream, 13)
        land.keep_clear(stream, 12)
        lanes = [course([(x + 10 * (-1) ** i, y) for i, y in enumerate(range(-308, 309, 88))]) for x in COLUMNS]
        roads(s, rng, lanes, 8)
        for lane in lanes:
            land.keep_clear(lane, 7)
        for x in COLUMNS:
            for y in ROWS:
                clearing(s, rng, (x, y + 10), 44)
                land.keep_clear([(x, y), (x, y + 22)], 48)
        for x, y, colour in ((-238, -150, CRIMSON), (72, -66, AZURE), (-228, 20, AZURE), (82, 112, CRIMSON),
                             (228, -156, CRIMSON), (236, 24, AZURE)):
            for at in ((x - 10, y), (x + 10, y + 5)):
                land.stand(at, lambda at, colour=colour: tent(s, at, 8, colour), 10)
            land.stand((x - 4, y + 13), lambda at: flame(s, at, 4), 4)
        land.crags(((78, -170, 20, 30), (-236, -62, 18, 26), (232, 110, 22, 32), (-440, -120, 30, 46), (440, 60, 30, 46)))
        land.pinewood((0, 0, 500, 290), 70)
        land.wood((0, 0, 500, 290), 70, size=9)
        land.undergrowth((0, 0, 500, 290), 60)
        land.raise_all()
    s.save("alliance_war/battlefield_ground")


def stronghold(name, **look):
    s = Sprite(72, 72)
    with s.at(36, 49, 0.42):
        castle(s, random.Random(name), **look)
    s.save(f"alliance_war/{name}")


ground()
stronghold("guildwar_city", stone=GRANITE, roof=TILE, pennant=CRIMSON)
stronghold("guildwar_city_occupy", stone=MARBLE, roof=SLATE, cloth=AZURE, pennant=AZURE)
