"""The land under the city and the farm, each one opaque picture, and the clouds that drift over it."""

import math
import random

from lib.buildings import PAVING, citywall
from lib.iso import (AZURE, CRIMSON, EDGE, GILT, GRANITE, LINEN, MARBLE, SHADOW, SHINGLE, THATCH, TILE, above, arch,
                     between, diamond, drum, face, gable_roof, iso, rampart, strokes, tower, wall)
from lib.landscape import Landscape
from lib.nature import (AUTUMN, BLOSSOM, EARTH, LIME, OAK, clearing, course, field, river, roads, rock, scattered_along,
                        spots, tufts)
from lib.palette import WHITE, WOOD, darken
from lib.props import cottage, fence, haystack, logs, person, poles, sheep, tent
from lib.svg import Sprite

# Footprints (x, y down, radius) of the sprites that the views stand on these grounds.
CITY_SITES = ((105, -62, 80), (-70, -62, 54), (45, 88, 46), (175, 62, 56), (-50, 28, 46), (-155, 0, 46), (262, -25, 50),
              (360, 150, 46), (215, -121, 20))
GATE = (-120, 104)
MINTS = ((-305, 34), (-375, -4), (-378, 72), (-310, -42), (-305, 110))
# The plots as the farm view lists them (y up), and where their group's origin stands in the picture.
PLOTS = ((69, 151), (12, 121), (82, 86), (-61, 159), (220, 18), (-133, 124), (-66, 88), (37, 61), (172, -8), (8, 28),
         (109, -24), (-190, 96), (-122, 60), (-254, 65), (-176, 33), (-121, 2), (-60, -31), (23, -74), (80, -102),
         (-229, 6), (-169, -23), (-109, -54), (-29, -98), (31, -130), (-245, -75), (-182, -110), (-113, -148),
         (156, -152), (216, -131), (283, -105))
PLOTS_ORIGIN = (-22, 48.4)

CLOTHES = (CRIMSON, AZURE, "#d88428", "#8448a8", "#3c9444", LINEN)
WHEAT, CABBAGE, LAVENDER = "#ecc44c", "#7cc04c", "#b088dc"


def add_river(land, points, width):
    points = course(points)
    river(land.s, land.rng, points, width)
    land.keep_clear(points, width * 0.72)
    return points


def add_roads(land, lanes, width, colour=EARTH, walkers=0):
    lanes = [course(lane) for lane in lanes]
    roads(land.s, land.rng, lanes, width, colour)
    for lane in lanes:
        land.keep_clear(lane, width * 0.6)
        for at in scattered_along(land.rng, lane[10:-10], width * 0.25, walkers):
            land.stand(at, lambda at: person(land.s, at, land.rng.choice(CLOTHES)))


def add_fields(land, fields):
    for x, y, a, b, crop in fields:
        field(land.s, (x, y), a, b, crop)
        land.keep_clear([(x, y), *diamond((x, y), a * 0.55, b * 0.55)], min(a, b))


def add_houses(land, area, count, roofs=(THATCH, THATCH, SHINGLE, "#b8643c")):
    rng = land.rng
    land.scatter(area, count, 15, lambda at: cottage(land.s, rng, at, rng.choice(roofs), rng.choice("uv")), 14)


def add_walls(land, corners):
    s = land.s
    for start, end in zip(corners, corners[1:]):
        land.stand((0, min(start[1], end[1]) - 0.1), lambda _, ends=(start, end): rampart(s, *ends, 17))
        land.keep_clear([above(between(start, end, i / 12), z) for i in range(13) for z in (0, 9, 17)], 8)
    for i, corner in enumerate(corners[1:-1]):
        style = {"roof": None, "pennant": CRIMSON} if i % 2 == 0 else {"pennant": GILT}
        land.stand((corner[0], corner[1] + 1), lambda at, style=style: tower(s, at, 9, 27, **style), 12)


def add_pasture(land, at, a, b):
    back, right, front, left = diamond(at, a, b)
    land.s.polygon((back, right, front, left), "#c4dc70", opacity=0.4)
    fence(land.s, left, back, right)
    land.stand(front, lambda _: fence(land.s, left, front, right))
    land.scatter((*at, min(a, b) * 1.15, min(a, b) * 0.55), 8, 5, lambda at: sheep(land.s, land.rng, at))
    land.keep_clear([at, *diamond(at, a * 0.6, b * 0.6)], min(a, b) * 0.8)


def bridge(s, at, length=27, width=9):
    """A stone bridge that runs along v."""
    back, right, front, left = diamond(above(at, 3), width, length)
    s.polygon(diamond((at[0] + 4, at[1] + 6), width, length * 0.7), SHADOW, opacity=0.3)
    s.polygon((back, right, front, left), PAVING, EDGE, 0.5)
    s.line(strokes((between(left, back, i / 14), between(front, right, i / 14)) for i in range(14)),
           darken(PAVING, 0.2), 0.4)
    near = (above(front, -8), above(right, -8))
    wall(s, left, back, 3.5, GRANITE)
    wall(s, *near, 11.5, GRANITE)
    with face(s, *near):
        s.path("".join(arch(length * k, -0.4, 12, 7) for k in (0.45, 1, 1.55)), ("#14303c", "#2c7ca4"))
    s.line(strokes([(above(left, 3.5), above(back, 3.5)), (above(front, 3.5), above(right, 3.5))]), "#e8e0d0", 1.5)
    for corner in (back, right, left, front):
        drum(s, above(corner, -1), 2, 7, GRANITE)


def fountain(s, at):
    x, y = drum(s, at, 13, 3.5, MARBLE)
    s.ellipse(x, y, 10.8, 5.2, ("#2c8cc0", "#84dce8"), EDGE, 0.4)
    x, y = drum(s, drum(s, (x, y), 1.8, 7, MARBLE), 5.4, 1.4, MARBLE, "#84dce8")
    s.line("".join(f"M{x} {y}q{k * 0.5} {abs(k) - 19} {k} {abs(k) - 1.5}" for k in (-8, -4, 4, 8)), "#e8fcff", 0.8)


def boat(s, at):
    with s.at(*at):
        s.ellipse(1, 1.5, 14, 3, WHITE, opacity=0.3)
        s.path("M-12 -4Q0 -1 13 -5Q9 2 0 2T-12 -4Z", WOOD, EDGE, 0.5)
        s.line("M0 -2V-23", EDGE, 0.8)
        s.path("M1 -22Q11 -15 10 -6L1 -5ZM-1 -19Q-4 -11 -9 -6L-1 -5Z", (WHITE, "#e4d0a8"), EDGE, 0.4)
        s.path("M0 -23l-5 -1.4l5 -1.6Z", CRIMSON)


def gatehouse(s, rng, at):
    with s.at(*at):
        citywall(s, rng)


def well(s, rng, at):
    clearing(s, rng, at, 20)
    x, y = drum(s, at, 6, 4.5, GRANITE)
    s.ellipse(x, y, 4.4, 2.1, "#1c5070")
    poles(s, [(iso(u, 0, 3, at), iso(u, 0, 14, at)) for u in (-4.5, 4.5)])
    gable_roof(s, above(at, 14), 4.5, 3, 4.5, TILE, eaves=1)


def waterfall(s, rng, at, height=44):
    x, y = at
    rock(s, rng, (x, y - 8), 40, height + 4, cap="#9cbc58")
    s.path(f"M{x - 7} {y - height}q7 -4 13 0q5 14 5 {height}h-23q0 {14 - height} 5 {-height}Z",
           ("#58b8d8", "#a8e8f0", WHITE))
    s.line(strokes(((x + k * 0.7, y - z), (x + k, y - z + 13)) for k in range(-7, 8, 2)
                   for z in [rng.uniform(14, height - 3)]), WHITE, 0.7, opacity=0.8)
    s.glow(x, y, 24, 11, WHITE)
    s.path(spots([(x + rng.gauss(0, 6), y + rng.gauss(1, 1.8)) for _ in range(14)], 2.8, 2), WHITE, opacity=0.8)


def town(land):
    s, rng = land.s, land.rng
    ring = [iso(-42, 3, 0, GATE), (-204, 64), (-224, -16), (-152, -100), (-40, -150), (130, -166), (262, -126),
            (342, -48),
            (318, 48), (255, 114), (140, 158), (-10, 162), iso(44, 3, 0, GATE)]
    s.polygon(ring, "#c8d468", opacity=0.35)
    for x, y, radius in CITY_SITES:
        clearing(s, rng, (x, y), radius, PAVING, 0.7)
        land.keep_clear([(x, y), (x, y - radius * 0.3)], radius * 0.92)
    land.keep_clear([GATE, iso(-30, 0, 0, GATE), iso(30, 0, 0, GATE), above(GATE, 25)], 28)
    square = (28, 6)
    add_roads(land, [[iso(0, 30, 0, GATE), GATE, (-50, 72), (0, 44), square], [square, (34, -16), (48, -33), (64, -42)],
                     [square, (-20, -22), (-92, -34), (-112, 16), (-118, 52), (-72, 82)],
                     [square, (84, 30), (112, 62), (160, 84)], [square, (120, 4), (190, 2), (250, -14)],
                     [(-24, 58), (-14, 90), (22, 104)], [(190, 2), (206, -50), (212, -112)]], 15, "#dcc8a0", 4)
    for radius, tone in ((42, "#b09c78"), (40, "#e4d4b0"), (29, "#c8a880"), (26, "#ecdebc")):
        s.ellipse(*square, radius, radius / 2, tone)
    for radius in (19, 33, 37):
        s.ellipse(*square, radius, radius / 2, None, "#b8a480", 1.2, stroke_dasharray="2.4 2.4", opacity=0.6)
    land.stand(square, lambda at: fountain(s, at), 38)
    add_walls(land, ring)
    for area, count in (((-20, -112, 70, 22), 3), ((-150, -58, 30, 20), 1), ((-35, 118, 40, 22), 2),
                        ((262, 48, 36, 36), 2),
                        ((120, 122, 60, 14), 2), ((262, -84, 40, 18), 2), ((-160, 52, 24, 12), 1),
                        ((115, 28, 30, 12), 1)):
        add_houses(land, area, count)
    land.wood((55, 0, 262, 148), 46, (OAK, LIME, OAK, BLOSSOM, AUTUMN), 8)
    land.undergrowth((55, 0, 255, 145), 30)
    land.keep_clear([(55, 0)], 250)


def city_ground():
    land = Landscape(900, 560, rng := random.Random(4))
    s = land.s
    with land.centred():
        source = (-246, -168)
        add_river(land, [source, (-236, -120), (-258, -60), (-250, 20), (-238, 88), (-170, 132), (-95, 178), (20, 208),
                         (160, 200), (270, 208), (360, 240), (480, 246)], 27)
        for at in MINTS:
            clearing(s, rng, at, 36, "#cdb888", 0.8)
        land.keep_clear(MINTS, 42)
        add_roads(land, [[iso(0, 76, 0, GATE), (-250, 168), (-320, 215), (-370, 295)],
                         [(-240, 164), (-300, 156), (-356, 118), (-338, 60), (-342, 14), (-346, -40), (-392, -62)]], 13,
                  walkers=3)
        town(land)
        land.stand(iso(0, 53, 0, GATE), lambda at: bridge(s, at), 34)
        land.stand(source, lambda at: waterfall(s, rng, at), 30)
        land.stand((205, 206), lambda at: boat(s, at))
        land.crags([(-305, -178, 44, 66), (-186, -196, 40, 58), (-250, -226, 52, 70), (-385, -205, 58, 84),
                    (-330, -252, 50, 60),
                    (-100, -240, 46, 52), (400, -215, 52, 72), (322, -250, 44, 54), (446, -140, 36, 48)])
        land.crags([(-414, -84, 40, 56), (-352, -104, 24, 30), (-446, 30, 24, 36), (424, 128, 22, 30)], "#c0a478")
        add_fields(land, [(-205, 212, 24, 17, WHEAT), (-152, 240, 22, 17, CABBAGE), (-246, 236, 17, 17, LAVENDER),
                          (-196, 262, 24, 15, WHEAT)])
        add_pasture(land, (-395, 178), 24, 22)
        add_houses(land, (-300, 240, 40, 36), 2)
        add_houses(land, (-90, 245, 30, 20), 1)
        land.scatter((-270, 195, 40, 22), 3, 6, lambda at: haystack(s, at))
        land.scatter((385, 40, 30, 26), 3, 13, lambda at: tent(s, at, 8, rng.choice((CRIMSON, AZURE))))
        for area, count in (((-330, -140, 130, 70), 30), ((60, -250, 260, 50), 85), ((390, -120, 80, 110), 40),
                            ((-150, -165, 70, 40), 14), ((-440, 110, 30, 60), 8)):
            land.pinewood(area, count)
        for area, count in (((110, -200, 250, 36), 34), ((130, 268, 230, 34), 52), ((410, 40, 60, 110), 22),
                            ((-430, 255, 70, 45), 16), ((0, 0, 470, 300), 26)):
            land.wood(area, count)
        land.undergrowth((0, 0, 470, 290), 50)
        land.raise_all()
    s.save("city/city_ground")


def fallow(s, rng, at):
    """What shows of a plot until it is opened."""
    back, right, front, left = corners = diamond(at, 16.5, 16.5)
    s.polygon(corners, rng.choice(("#b8c45c", "#c4c060", "#98b84c", "#b4ac58")), "#6c9038", 1.2, opacity=0.8)
    s.line(strokes((between(back, left, i / 8), between(right, front, i / 8)) for i in range(1, 8)), "#74882f", 1.1,
           opacity=0.4)
    s.line(tufts(iso(rng.uniform(-13, 13), rng.uniform(-13, 13), 0, at) for _ in range(9)), "#4e8030", 0.55)


def farm_ground():
    land = Landscape(860, 520, rng := random.Random(11))
    s = land.s
    with land.centred():
        source = (-318, -128)
        add_river(land, [source, (-345, -80), (-352, 0), (-345, 90), (-310, 175), (-220, 228), (-90, 246), (40, 238),
                         (130, 262), (200, 300)], 30)
        add_roads(land, [[(300, -138), (235, -100), (160, -42), (90, 6), (30, 52), (-12, 74), (-60, 42), (-98, 4)],
                         [(20, 60), (60, 106), (140, 126), (240, 108), (330, 110), (450, 150)]], 13, walkers=5)
        for x, y in PLOTS:
            at = (x + PLOTS_ORIGIN[0], PLOTS_ORIGIN[1] - y)
            fallow(s, rng, at)
            land.keep_clear([at, above(at, 8)], 33)
        gate = (300, -140)
        add_walls(land, [(120, -290), (165, -208), iso(-42, 3, 0, gate)])
        add_walls(land, [iso(44, 3, 0, gate), (405, -92), (470, -110)])
        land.stand(gate, lambda at: gatehouse(s, rng, at), 48)
        land.stand((-98, 4), lambda at: well(s, rng, at), 20)
        add_houses(land, (340, -210, 110, 56), 13, (TILE, "#b8643c", SHINGLE))
        add_fields(land, [(318, -44, 26, 18, WHEAT), (372, -14, 24, 18, LAVENDER), (276, -20, 14, 18, CABBAGE),
                          (326, 12, 26, 17, WHEAT), (345, 212, 28, 20, WHEAT), (290, 240, 20, 20, CABBAGE)])
        add_pasture(land, (330, 68), 24, 22)
        add_houses(land, (165, -85, 60, 50), 4)
        add_houses(land, (250, 80, 40, 16), 1)
        land.scatter((300, -60, 110, 60), 6, 6, lambda at: haystack(s, at))
        land.scatter((-215, -112, 40, 20), 2, 14, lambda at: logs(s, at))
        land.stand(source, lambda at: waterfall(s, rng, at), 30)
        land.stand((-150, 240), lambda at: boat(s, at))
        land.crags([(-378, -140, 44, 64), (-262, -160, 42, 58), (-325, -196, 56, 76), (-410, -220, 50, 66),
                    (-180, -205, 48, 60),
                    (-95, -232, 38, 44)])
        for area, count in (((-170, -165, 150, 60), 46), ((10, -235, 140, 45), 44), ((-410, 10, 45, 150), 44)):
            land.pinewood(area, count)
        land.wood((90, -170, 70, 34), 12, (BLOSSOM, LIME), 8.5)
        for area, count in (((-370, 225, 110, 60), 36), ((420, 130, 40, 150), 22), ((0, -170, 110, 30), 12),
                            ((340, -210, 110, 56), 12), ((0, 0, 470, 300), 56)):
            land.wood(area, count)
        land.undergrowth((0, 0, 440, 270), 70)
        land.raise_all()
    s.save("city/farm_ground")


def cloud(name, width, height):
    s, rng = Sprite(width, height), random.Random(name)
    s.glow(width * 0.56, height * 0.82, width * 0.4, height * 0.17, SHADOW, 0.2)
    for i in range(18):
        along = (i + 0.5) / 18
        size = height * (0.13 + 0.17 * math.sin(math.pi * along) * rng.uniform(0.6, 1))
        s.glow(width * (0.12 + 0.72 * along), height * rng.uniform(0.42, 0.56) - size * 0.4, size * 1.5, size, WHITE,
               0.62)
    s.save(f"city/{name}")


city_ground()
farm_ground()
cloud("city_cloud1", 200, 80)
cloud("city_cloud2", 150, 60)
