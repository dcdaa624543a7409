"""The buildings of a city. Each is drawn about the centre of its footprint, from a sprite and a source of chance."""

import math

from .iso import (AZURE, BEAM, BRICK, COPPER, CRIMSON, EDGE, GILT, GRANITE, MARBLE, PLANKS, PLASTER, SANDSTONE, SHINGLE,
                  SLATE, THATCH, TILE, Block, Material, above, arch, banner, between, cast_shadow, cone, diamond, dome,
                  door, drum, flag, iso, rampart, rounded, shade, strokes, tower, window, windows)
from .nature import EARTH, LIME, bush, clearing, field, pine, rock, spots
from .palette import GOLD, SILVER, WHITE, darken
from .props import (barrel, chimney, coins, crate, crystal, emblem, fence, flame, haystack, logs, person, poles, sack,
                    stall, tent)
from .svg import star_points

DOORWAY = ("#1e120c", "#4a2c18")
FURNACE = ("#c8300c", "#ff9420", "#fff0a0")
PAVING = "#d8c8a4"


def steps(s, at, a, count, material=MARBLE):
    """A flight that comes down towards the lower left from `at`."""
    for i in range(count):
        Block(s, iso(0, i * 2.2, 0, at), a, 1.1, (count - i) * 1.3, material, shadow=False).lid()


def columns(s, start, end, count, height):
    for i in range(count):
        x, y = between(start, end, i / (count - 1))
        s.rect(x - 1.3, y - height, 2.6, height, rounded(s, MARBLE.colour), EDGE, 0.4)
        s.rect(x - 1.9, y - 1, 3.8, 1.5, MARBLE.colour, EDGE, 0.35)


def portico(s, at, a, height, roof):
    columns(s, iso(-a, 3, 0, at), iso(a, 3, 0, at), 4, height)
    Block(s, above(at, height), a + 1, 4, 2, MARBLE, shadow=False).gable(roof, 7, "v", 1)


def castle(s, rng, stone=SANDSTONE, roof=TILE, cloth=CRIMSON, pennant=GILT, light="#ffd870"):
    def turret(at, radius, height):
        tower(s, at, radius, height, stone, roof, pennant, light)

    back, right, front, left = corners = diamond((0, 0), 33, 33)
    cast_shadow(s, (0, 0), 35, 35, 30)
    s.polygon(corners, shade(stone.colour, 0.4))
    for corner in (left, right):
        rampart(s, corner, back, 17, stone)
    turret(iso(-25, -10), 8, 64)
    turret(iso(6, -22), 7, 60)
    keep = Block(s, iso(-3, -3), 19, 17, 40, stone)
    with keep.left():
        windows(s, (8, 30), 27, 3.4, 7, light)
        windows(s, (8, 19, 30), 13, 3.4, 7, light)
        banner(s, 19, 38, cloth, 1.5)
    with keep.right():
        for z in (13, 27):
            windows(s, (8, 17, 26), z, 3.4, 7, light)

    def great_hall():
        hall = Block(s, keep.top, 12.5, 10.5, 15, stone, shadow=False)
        with hall.left():
            windows(s, (5.5, 12.5, 19.5), 5, 3, 6, light)
        with hall.right():
            windows(s, (6, 15), 5, 3, 6, light)
        hall.hip(roof, 21)
        flag(s, above(hall.top, 21), cloth, 15, 1.6)

    keep.battlements(great_hall)
    turret(iso(-23, 15), 6.5, 50)
    for corner in (left, right):
        rampart(s, corner, front, 17, stone)
        turret(corner, 9, 29)
    with s.plane(front, (1, -0.5), (0, 1)):
        for x in (22, 42):
            banner(s, x, 15, cloth, 1.15)
    gate = Block(s, iso(0, 34), 11, 5, 24, stone)
    with gate.left():
        door(s, 11, 11, 16, (darken(light, 0.5), light))
        for x in (2.6, 19.4):
            banner(s, x, 21, cloth, 0.85)
    gate.battlements()
    turret(front, 9.5, 27)
    s.polygon(diamond(iso(0, 44), 4.5, 5), cloth, GOLD[1], 0.7)
    for u in (-9, 9):
        person(s, iso(u, 44), cloth, soldier=True)


def university(s, rng):
    clearing(s, rng, (0, 1), 54, PAVING)
    top = tower(s, iso(-21, -6), 7, 46, MARBLE, None)
    dome(s, above(top, 1), 6.5, SLATE)
    s.line(f"M{top[0] - 2} {top[1] - 5}l-9 -6", EDGE, 3.4)
    s.line(f"M{top[0] - 2} {top[1] - 5}l-9 -6", GOLD, 2.4)
    hall = Block(s, iso(2, -2), 25, 13, 20, MARBLE)
    with hall.left():
        windows(s, (4.5, 10.5, 40, 46), 6, 3.4, 9, "#9fdcf4")
        door(s, 25, 7, 12)
    with hall.right():
        windows(s, (5, 13, 21), 6, 3.6, 10, "#9fdcf4")
    hall.hip(SLATE, 12)
    top = drum(s, above(hall.top, 5), 12, 11, MARBLE)
    for x in (-8.5, -3, 3, 8.5):
        window(s, top[0] + x, -top[1] - 14.5 + abs(x) * 0.22, 2.6, 5.5, "#7cc8ec")
    dome(s, top, 13, SLATE)
    steps(s, iso(2, 20), 10, 2)
    portico(s, iso(2, 15), 9, 15, SLATE)
    emblem(s, iso(2, 20, 21), "open-book", AZURE, 5.2)
    for u in (-20, 24):
        bush(s, rng, iso(u, 17), 4.5)
    person(s, iso(17, 25), "#5a44a4")


def warehouse(s, rng):
    clearing(s, rng, (0, 1), 46)
    cone(s, drum(s, iso(-21, -3), 9, 30, SANDSTONE), 11, 17, THATCH)
    base = Block(s, iso(0, -3), 14, 19, 9, GRANITE)
    loft = Block(s, base.top, 14, 19, 13, PLANKS, shadow=False)
    with base.left():
        door(s, 14, 13, 16, DOORWAY, None)
        s.path("M7.5 0l-5 2v-12l5 -2ZM20.5 0l4 3v-12l-4 -3Z", ("#a86c34", "#6c4020"), EDGE, 0.5)
    with loft.right():
        windows(s, (7, 19, 31), 3, 3.4, 5)
    loft.gable(SHINGLE, 16, "v", 2.4)
    poles(s, [(iso(0, 16, 33), iso(0, 26, 33))], 1.3)
    s.line(strokes([(iso(0, 25, 33), iso(0, 25, 24))]), EDGE, 0.5)
    crate(s, iso(0, 25, 19), 2.4)
    for u, v, z in ((19, -14, 0), (19, -7, 0), (19, -10, 5.3), (25, -10, 0)):
        crate(s, iso(u, v, z))
    for u, v in ((18, 3), (18, 9), (23, 6)):
        barrel(s, iso(u, v))
    for u, v in ((-14, 21), (-10, 23), (-14, 26), (12, 21), (15, 23)):
        sack(s, iso(u, v))


def barrack(s, rng):
    clearing(s, rng, (0, 2), 56)
    keep = Block(s, iso(-21, -13), 9, 9, 38, GRANITE)
    with keep.left():
        banner(s, 9, 34, CRIMSON, 1.7)
    with keep.right():
        windows(s, (9,), 28)
    keep.battlements(lambda: flag(s, keep.top, CRIMSON, 19, 1.5))
    hall = Block(s, iso(7, -13), 19, 11, 19, GRANITE)
    with hall.left():
        door(s, 19, 9, 12)
        windows(s, (4, 34), 7)
        for x in (10, 28):
            banner(s, x, 15, CRIMSON, 0.9)
    with hall.right():
        windows(s, (6, 16), 7)
    hall.gable("#a8302a", 14)
    emblem(s, iso(7, 0, 22), "crossed-swords", CRIMSON, 7)
    tent(s, iso(-22, 17), 8.5)
    for v in (9, 17):
        for u in (-2, 5, 12, 19):
            person(s, iso(u, v), CRIMSON, soldier=True)
    for v in (1, 11):
        x, y = iso(29, v)
        poles(s, [((x - 2.5, y), (x, y - 8)), ((x + 2.5, y), (x, y - 8))], 0.6)
        for radius, colour in ((3.8, "#f8ecc8"), (2.5, CRIMSON), (1.1, GOLD[0])):
            s.ellipse(x, y - 6.5, radius * 0.85, radius, colour, EDGE, 0.3)
    fence(s, iso(-14, 27), iso(0, 27))
    fence(s, iso(12, 27), iso(33, 27), iso(33, 14))


def workshop(s, rng):
    clearing(s, rng, (0, 1), 46, "#bca47c")
    base = Block(s, iso(-7, -5), 13, 16, 12, GRANITE)
    with base.left():
        door(s, 8, 6, 9)
        windows(s, (19,), 4, 4, 5)
    loft = Block(s, base.top, 14, 17, 11, PLASTER, shadow=False)
    with loft.left():
        windows(s, (4, 24), 4, 3, 4.5)
    loft.gable(COPPER, 15, "v")
    chimney(s, iso(11, -13), 36, 3.1, BRICK, "#d8d4d0")
    forge = Block(s, iso(17, -3), 9, 10, 13, BRICK)
    with forge.left():
        door(s, 9, 10, 9.5, FURNACE, None)
    forge.hip(COPPER, 8)
    s.glow(*iso(17, 11), 16, 9, "#ff9828", 0.7)
    emblem(s, iso(-7, 13, 22), "anvil", "#48505c", 6.5)
    with s.at(*drum(s, iso(17, 20), 3, 3, PLANKS)):
        s.path("M-3 0.6L-1.4 -2Q-5 -2.4 -7 -5H5V-3L1.8 -2L3.4 0.6Z", (SILVER[1], "#454c58"), EDGE, 0.5)
        s.sparkle(0, -6, 3, "#ffd060")
    person(s, iso(8, 21), "#7a4c2c")
    barrel(s, iso(30, 2))
    crate(s, iso(-19, 17))


def market(s, rng):
    clearing(s, rng, (0, 1), 47, PAVING)
    arcade = Block(s, iso(-9, -14), 15, 9, 11, SANDSTONE)
    with arcade.left():
        s.path("".join(arch(x, 0, 6.4, 9) for x in (5.5, 15, 24.5)), DOORWAY, EDGE, 0.5)
    with arcade.right():
        door(s, 9, 7, 8, DOORWAY, None)
    hall = Block(s, arcade.top, 16, 10, 10, PLASTER, shadow=False)
    with hall.left():
        windows(s, (3.5, 28.5), 3.6, 3, 4)
    hall.gable("#e07c2c", 12)
    flag(s, above(hall.top, 12), GILT, 10)
    emblem(s, iso(-9, -2, 21), "scales", "#2c7c48")
    stall(s, iso(20, -10), AZURE, "#f0c030", 8, 5.5)
    stall(s, iso(-16, 15), CRIMSON, "#8cc840", 8, 5.5)
    person(s, iso(3, 4), "#8448a8")
    stall(s, iso(16, 15), "#3c9444", "#e84830", 8, 5.5)
    barrel(s, iso(29, 3))
    sack(s, iso(29, 9))
    for u, v, colour in ((-8, 26, AZURE), (2, 22, "#d88428"), (14, 27, CRIMSON)):
        person(s, iso(u, v), colour)


def citywall(s, rng):
    rampart(s, iso(-42, 3), iso(-16, 3), 17)
    tower(s, iso(-20, 3), 9.5, 33, roof=None, pennant=CRIMSON)
    gate = Block(s, (0, 0), 14, 8, 29, SANDSTONE)
    with gate.left():
        door(s, 14, 15, 20, DOORWAY, "#b0a898")
    gate.battlements(lambda: person(s, above(gate.top, 1), CRIMSON, soldier=True))
    emblem(s, iso(0, 9, 26), "crown", CRIMSON, 4.2)
    tower(s, iso(21, 3), 9.5, 33, roof=None, pennant=CRIMSON)
    rampart(s, iso(28, 3), iso(44, 3), 17)
    for u in (-20, 21):
        with s.at(*iso(u - 1, 4)):
            banner(s, 0, 15, CRIMSON, 1.3)
    for u in (-10, 10):
        person(s, iso(u, 17), CRIMSON, soldier=True)


def arena(s, rng):
    clearing(s, rng, (0, 2), 52, PAVING)
    s.glow(10, 5, 44, 24, EDGE, 0.6)
    x, y = drum(s, (0, 0), 41, 24, SANDSTONE)
    for radius, sink, tone in ((37, 0, 1.0), (34, 1.4, 0.3), (31, 2.8, 0.9), (28, 4.2, 0.3), (25, 5.6, 1.2)):
        s.ellipse(x, y + sink, radius, radius / 2, shade(SANDSTONE.colour, tone), EDGE, 0.3)
    s.ellipse(x, y + 8.4, 22, 9.6, ("#d8b068", "#f8e0a0"))
    for colour in (CRIMSON, AZURE, WHITE, GILT, "#3c9444"):
        seats = ((rng.uniform(2.8, 6.6), rng.choice((28, 31.5, 35))) for _ in range(20))
        s.path(spots([(r * math.cos(t), y + (36 - r) * 0.4 + r / 2 * math.sin(t)) for t, r in seats], 0.8, 1.1), colour)
    person(s, (-6, y + 12), CRIMSON, soldier=True)
    person(s, (6, y + 11), AZURE, soldier=True)
    s.line("M-41 -12A41 20.5 0 0 0 41 -12", shade(SANDSTONE.colour, 1.4), 0.8)
    for angle in (math.pi * (i + 0.5) / 11 for i in range(11)):
        with s.plane((41 * math.cos(angle), 20.5 * math.sin(angle)), (math.sin(angle), -math.cos(angle) / 2), (0, 1)):
            s.path(arch(0, 0.5, 6.4, 9.5) + arch(0, 14, 5.4, 7.5), "#50342c", EDGE, 0.4)
    for i, angle in enumerate((0.1, 3.04, 3.9, 4.7, 5.5)):
        flag(s, (39 * math.cos(angle), y + 19.5 * math.sin(angle)), (CRIMSON, AZURE)[i % 2], 12, 0.85)


def stormaltar(s, rng):
    slab, spark = Material("#9c9cb4", "stone"), "#78dcff"
    s.glow(5, 4, 46, 23, "#16203c", 0.6)
    top = drum(s, drum(s, (0, 3), 37, 3.5, slab), 30, 3.5, slab)
    s.glow(*top, 30, 15, spark)
    s.ellipse(*top, 18, 9, None, "#e4faff", 0.8, stroke_dasharray="3 1.6")

    def stones(angles):
        for angle in angles:
            stone = Block(s, (26 * math.cos(angle), top[1] + 13 * math.sin(angle)), 2.8, 2.8, 21, slab, shadow=False)
            with stone.left():
                s.line("M2.8 -17v12M1.2 -15l3.2 2.4l-3.2 2.6l3.2 2.4", "#30b8ff", 0.8)
            stone.hip(slab.colour, 5, 0)

    stones((4.2, 5.25, 3.2, 6.25))
    x, y = drum(s, top, 7, 7, slab, "#c8f4ff")
    s.glow(x, y - 20, 26, 30, "#58b8ff", 0.9)
    crystal(s, (x, y - 6), 30, "#48b4ff")
    bolts = "M-3 -36l-7 -2l1 5l-8 -1l1 4l-9 1M3 -36l8 -4l-1 6l8 -2l-1 5l8 3M0 -47l-4 -5l6 -2l-3 -7"
    s.line(bolts, "#48a8ff", 2.4, opacity=0.6)
    s.line(bolts, WHITE, 0.8)
    stones((0.85, 2.3))


def watchtower(s, rng):
    shaft = Block(s, (0, 0), 7.5, 7.5, 27, SANDSTONE)
    with shaft.left():
        door(s, 7.5, 5, 8)
        banner(s, 7.5, 23)
    gallery = Block(s, shaft.top, 10, 10, 9, PLANKS, shadow=False)
    for side in (gallery.left, gallery.right):
        with side():
            windows(s, (4, 10, 16), 2.5, 3.4, 4.4)
    gallery.hip(TILE, 15)


def plot(s, soil=EARTH):
    s.polygon(diamond((0, 0.8), 18.6, 18.6), darken(soil, 0.45), darken(soil, 0.45), 1.6, opacity=0.55)
    s.polygon(diamond((0, 0), 18.2, 18.2), (soil, darken(soil, 0.1)), soil, 1.2)


def farm(s, rng):
    plot(s)
    field(s, iso(10, -6), 7.5, 11)
    with s.at(*iso(-8, -8)):
        s.ellipse(5, 1, 11, 4.4, EDGE, opacity=0.25)
        s.path("M-8 0L-5.4 -23H5.4L8 0A8 4 0 0 1 -8 0Z", rounded(s, PLASTER.colour), EDGE, 0.55)
        s.path(arch(-2, -3.6, 4, 7), DOORWAY)
        cone(s, (0, -22), 7.4, 11, TILE)
        with s.plane((-4, -20), (0.9, 0.3), (0, 1)):
            for angle in range(35, 360, 90):
                with s.at(rotate=angle):
                    s.rect(0, -18, 5, 14, "#fff8e4", BEAM, 0.5)
                    s.line("M0 0V-18.5M0 -14.5h5M0 -11h5M0 -7.5h5", BEAM, 0.7)
            s.circle(0, 0, 1.4, BEAM)
    field(s, iso(0, 11), 17, 6.2)
    haystack(s, iso(-14, 3), 0.75)


def sawmill(s, rng):
    plot(s, "#c8a468")
    pine(s, iso(-14, -12), 33)
    pine(s, iso(2, -16), 27)
    shed = Block(s, iso(-6, -1), 9, 10, 13, PLANKS)
    with shed.left():
        door(s, 9, 9, 10, DOORWAY, None)
    shed.gable("#5c8c3c", 11, "v")
    logs(s, iso(9, 1), 3, 13)
    bench = iso(4, 14)
    s.polygon(star_points(bench[0], bench[1] - 6, 7, 5.4, 14), SILVER, EDGE, 0.45)
    s.circle(bench[0], bench[1] - 6, 1.2, EDGE)
    Block(s, iso(5, 15.5), 10, 1.6, 3, Material("#ecc888", "planks"), shadow=False).lid()


def smelter(s, rng):
    plot(s, "#a8987c")
    rock(s, rng, iso(-11, 2), 13, 20, "#8c90a0")
    chimney(s, iso(2, -11), 25, 2.7, BRICK, "#8c8488")
    with s.at(*iso(3, -1)):
        s.path("M-13 0Q-12 -15 -6 -22H6Q12 -15 13 0A13 6.5 0 0 1 -13 0Z", rounded(s, GRANITE.colour), EDGE, 0.55)
        s.line("M-12 -7Q0 1 12 -7M-9.6 -15Q0 -9 9.6 -15", "#4c4444", 1)
        s.ellipse(0, -22, 6.4, 3, FURNACE, EDGE, 1)
        flame(s, (0, -22), 6)
        with s.plane((-4, 5.6), (1, 0.25), (0, 1)):
            door(s, 0, 7.5, 9.5, FURNACE, None)
    s.glow(*iso(6, 11), 14, 8, "#ff9020", 0.8)
    s.line(strokes([(iso(6, 7), iso(6, 15))]), "#ffd858", 2)
    for u, v, z in ((13, 11, 0), (13, 15, 0), (13, 13, 2)):
        Block(s, iso(u, v, z), 3.2, 1.4, 2, Material("#d4dce8", "stone"), shadow=False).lid()
    for u, v in ((-10, 14), (-5, 16), (15, -11)):
        rock(s, rng, iso(u, v), 3.6, 4.4, "#6c7488")


def mint(s, rng):
    plot(s, PAVING)
    vault = Block(s, iso(0, -4), 13, 11, 17, MARBLE)
    with vault.left():
        door(s, 13, 6, 10, GOLD)
    with vault.right():
        windows(s, (5, 11, 17), 6, 2.8, 7)
    vault.hip(GILT, 9)
    dome(s, drum(s, above(vault.top, 5), 6, 5, MARBLE), 6.6, GILT)
    portico(s, iso(0, 9), 8, 11, GILT)
    emblem(s, iso(0, 14, 17), "crown", "#b87814", 4)
    for u, v, count in ((16, 3, 4), (16, 9, 7), (12, 13, 4), (17, 15, 2)):
        coins(s, iso(u, v), count)
    s.sparkle(*iso(16, 9, 9), 3)


def gold_market(s, rng):
    """Where gold is sold: a money-changer's stall on the mint's paving, his scales and his piles of coin."""
    plot(s, PAVING)
    stall(s, iso(-2, -5), GILT, "#f0c030", 11, 8)
    emblem(s, iso(-2, 3, 14), "scales", "#2c7c48", 4)
    person(s, iso(-4, -1), "#8448a8")
    for u, v, count in ((9, 6, 5), (13, 10, 3), (5, 12, 4), (11, 14, 2)):
        coins(s, iso(u, v), count)
    s.sparkle(*iso(9, 6, 8), 3)


def building_site(s, rng, soil):
    plot(s, soil)
    corners = diamond((0, 0), 15, 15)
    s.path(spots([iso(rng.uniform(-15, 15), rng.uniform(-15, 15)) for _ in range(30)], 1, 0.5), darken(soil, 0.2))
    s.polygon([above(p, 3) for p in corners], None, "#fff4d4", 0.6, stroke_dasharray="2.5 1.5")
    poles(s, [(p, above(p, 5)) for p in corners])


def scaffolding(s, rng):
    _, right, front, left = diamond((0, 0), 20, 20)
    feet = [between(end, front, i / 3) for end in (left, right) for i in range(3)] + [front]
    for z in (12, 25):
        for at, a, b in ((iso(18, 0, z), 2.2, 20), (iso(0, 18, z), 20, 2.2)):
            s.polygon(diamond(at, a, b), "#e8c484", EDGE, 0.5)
    braces = [(above(feet[i], z), above(feet[i + 1], z + 12)) for i, z in ((0, 0), (1, 12), (3, 12), (4, 0))]
    poles(s, braces, 0.6)
    poles(s, [(p, above(p, 32)) for p in feet])
    mast, tip = above(right, 56), (16, -60)
    poles(s, [(right, mast), ((45, -50), tip), (above(right, 38), (27, -56))], 1.4)
    s.line(strokes([(tip, above(tip, -13))]), EDGE, 0.5)
    Block(s, above(tip, -18), 3, 3, 4, SANDSTONE, shadow=False).lid()
    person(s, iso(-3, 18, 25), AZURE)
    person(s, iso(18, 3, 12), LIME)
