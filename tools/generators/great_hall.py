"""The hall behind the lord's portrait, hung for a lord or for a lady, and the marks of a troop's reach."""

import random

from lib.ornament import POLISHED_GOLD
from lib.palette import AMBER, BLACK, GOLD, GREY, NAVY, OUTLINE, RED, TIMBER, WHITE, darken, mix
from lib.svg import Sprite, star_points, symmetric

WIDTH, HEIGHT = 680, 296
FLOOR = 226
DAIS = WIDTH / 2 - 114  # where the window puts the portrait
WALL = "#6a5a4c"
BAY = 116


def wall(s):
    chance = random.Random(7)
    s.rect(0, 0, WIDTH, FLOOR, darken(WALL, 0.5))
    for row, y in enumerate(range(0, FLOOR, 16)):
        for x in range(-(row % 2) * 17, WIDTH, 34):
            s.rect(x + 0.6, y + 0.6, 32.8, 14.8, darken(WALL, chance.uniform(0.05, 0.3)), radius=1.5)


def floor(s, cloth):
    s.rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, (TIMBER[2], TIMBER[0]))
    for x in range(-WIDTH, WIDTH, 30):
        s.line(f"M{DAIS + x} {FLOOR}L{DAIS + x * 1.5} {HEIGHT}", BLACK, 0.8, opacity=0.35)
    with s.at(DAIS, FLOOR):
        s.path(symmetric("M0 0L46 0L74 72L0 72"), (cloth[2], cloth[1]))
        s.line("M-41 0L-66 72M41 0L66 72", GOLD[1], 1.6)


def pillar(s):
    stone = s.linear((mix(WALL, WHITE, 0.3), WALL, darken(WALL, 0.55)), end=(1, 0))
    s.rect(-11, 0, 22, FLOOR, stone, OUTLINE, 0.6)
    for y in (54, FLOOR - 6):
        s.rect(-15, y, 30, 12, stone, OUTLINE, 0.6, 2)
    s.glow(0, 104, 52, 60, AMBER[0], 0.35)
    s.path(symmetric("M0 114L6 114L2 134L0 134"), TIMBER, OUTLINE, 0.6)
    s.path("M0 92Q9 104 5 113H-5Q-9 105 -3 100Q-1 98 0 92Z", (AMBER[0], RED[0]))
    s.path("M0 102Q4 108 2 113H-2Q-4 108 0 102Z", GOLD[0])


def banner(s, cloth, half, drop):
    s.path(symmetric(f"M0 14L{half} 14L{half} {drop}L0 {drop + half * 0.5}"), s.linear(cloth, end=(1, 0)), OUTLINE, 0.7)
    edge = half - 4
    s.line(f"M{-edge} 16V{drop - 2}L0 {drop - 3 + edge * 0.5}L{edge} {drop - 2}V16", GOLD[1], 1.2)
    s.polygon(star_points(0, drop * 0.7, 13, 5, 8), POLISHED_GOLD)
    s.rect(-half - 6, 11, 2 * half + 12, 5, POLISHED_GOLD, OUTLINE, 0.6, 2.5)


def hall(cloth):
    s = Sprite(WIDTH, HEIGHT)
    wall(s)
    floor(s, cloth)
    for bay in range(-1, 5):
        with s.at(DAIS + bay * BAY, 0):
            if bay % 2:
                pillar(s)
            else:
                banner(s, cloth, *((52, 186) if bay == 0 else (26, 150)))
    with s.at(DAIS - 1.62 * BAY, 0):
        banner(s, cloth, 22, 150)
    s.rect(0, 0, WIDTH, HEIGHT, s.linear(((0, BLACK, 0.5), (0.35, BLACK, 0), (0.75, BLACK, 0), (1, BLACK, 0.45))))
    return s


def enemy_position(colours, struck):
    s = Sprite(20, 20)
    s.path("M3 2.5H17V10Q17 15.5 10 18.5Q3 15.5 3 10Z", colours, GOLD[1] if struck else OUTLINE, 1)
    if struck:
        s.polygon(star_points(10, 9.6, 5.6, 2.2, 7), GOLD[0])
    return s


if __name__ == "__main__":
    hall(NAVY).save("troops/male")
    hall(RED).save("troops/female")
    enemy_position(GREY, False).save("troops/defender1")
    enemy_position(RED, True).save("troops/defender2")
