"""The map of the alliance instance: a road through outlaw country, from camp to camp."""

import csv
import random
from pathlib import Path

from lib.iso import BASALT, CRIMSON, tower
from lib.landscape import Landscape
from lib.nature import clearing, course, roads
from lib.props import tent

WIDTH, HEIGHT = 750, 360
CENTRE_X = 135  # in the table's coordinates
TABLE = Path(__file__).resolve().parents[2] / "assets/MB/Update/elite_challenge.txt"

with TABLE.open(encoding="utf-8") as table:
    camps = [(float(row["X"]) - CENTRE_X, 14 - float(row["Y"])) for row in csv.DictReader(table, delimiter="\t")]

rng = random.Random("alliance instance")
land = Landscape(WIDTH, HEIGHT, rng)
with land.centred():
    land.s.glow(300, 0, 260, 240, "#6c605c")
    lane = course([(-400, 120), *camps, (400, 30)])
    roads(land.s, rng, [lane], 10)
    land.keep_clear(lane, 10)
    for camp in camps:
        clearing(land.s, rng, camp, 30)
    land.keep_clear(camps, 32)
    for at in ((-300, 10), (-205, 105), (-120, -70), (-30, 20), (85, 95), (150, 100)):
        land.stand(at, lambda at: tent(land.s, at, 11), 16)
    for at, height in (((250, -40), 36), ((290, -55), 54), ((330, -35), 36)):
        land.stand(at, lambda at, h=height: tower(land.s, at, 12, h, BASALT, CRIMSON), 18)
    land.wood((-230, -100, 150, 50), 40)
    land.pinewood((60, -110, 170, 40), 44)
    land.wood((0, 170, 370, 16), 30)
    land.undergrowth((0, 0, 370, 170), 40)
    land.raise_all()
land.s.save("alliance/guild_instance_map")
