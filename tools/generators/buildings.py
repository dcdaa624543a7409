"""The buildings of the city and the farm as square sprites, which windows and quests show too."""

import random

from lib import buildings
from lib.iso import EDGE, iso
from lib.nature import LIME, bush, rock
from lib.palette import GOLD, GREEN, NAVY, OUTLINE, WHITE
from lib.props import coins, logs
from lib.svg import Sprite

FOOTPRINT = 0.68  # how far down its sprite a building stands
PLOT_ZOOM = 2  # the views show plots at half scale


def save(name, size, draw, zoom=1):
    s = Sprite(size * zoom, size * zoom)
    with s.at(s.width / 2, s.height * FOOTPRINT, zoom):
        draw(s, random.Random(name))
    s.save(f"buildings/{name}")


def invitation(s, colours):
    s.glow(1, 1, 9, 4, EDGE, 0.5)
    s.circle(0, -6, 6.5, colours, OUTLINE, 0.7)
    s.line("M-3.2 -6h6.4M0 -9.2v6.4", WHITE, 1.9)


def tile_active(s, rng):
    buildings.building_site(s, rng, "#c89c5c")
    logs(s, iso(8, -7), 2, 7)
    invitation(s, GREEN)


def tile_mint(s, rng):
    buildings.building_site(s, rng, buildings.PAVING)
    coins(s, iso(9, -9), 3)
    invitation(s, GREEN)


def tile_locked(s, rng):
    bush(s, rng, iso(-9, 5), 5, LIME)
    rock(s, rng, iso(8, -7), 6, 7)
    s.glow(1, 1, 9, 4, EDGE, 0.5)
    for colour, width in ((OUTLINE, 2.6), ("#d4dae0", 1.5)):
        s.line("M-3 -7v-3a3 3 0 0 1 6 0v3", colour, width)
    s.rect(-5, -8, 10, 8, GOLD, OUTLINE, 0.6, 1.4)
    s.line("M0 -5v2", OUTLINE, 1.4)


def level_badge():
    s = Sprite(18, 18)
    s.circle(9, 9, 8.2, GOLD, OUTLINE, 0.8)
    s.circle(9, 9, 6.7, NAVY[1:], OUTLINE, 0.5)
    s.save("buildings/level_badge")


for draw, size in ((buildings.castle, 180), (buildings.university, 120), (buildings.warehouse, 100),
                   (buildings.barrack, 120), (buildings.workshop, 100), (buildings.market, 100),
                   (buildings.citywall, 110), (buildings.arena, 110), (buildings.stormaltar, 100),
                   (buildings.watchtower, 80), (buildings.scaffolding, 100)):
    save(draw.__name__, size, draw)
for draw in (buildings.farm, buildings.sawmill, buildings.smelter, buildings.mint, buildings.gold_market, tile_active,
             tile_mint, tile_locked):
    save(draw.__name__, 80, draw, PLOT_ZOOM)
level_badge()
