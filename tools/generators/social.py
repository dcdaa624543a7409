"""Letters, and the wish tree in its glade."""

import random

from lib.lettering import TEXT_FONT, text_path
from lib.nature import BLOSSOM, EARTH, FIR, LIME, OAK, bush, clearing, pine, rock, spots, tree, tufts
from lib.palette import BLACK, BLUE, GOLD, GREY, OUTLINE, PARCHMENT, PURPLE, RED, SILVER, WHITE, WOOD
from lib.svg import Sprite

WATER = ("#c8f2ff", "#4db4f0", "#1c6fce")


def letters():
    s = Sprite(32, 32)
    s.rect(2, 7, 28, 19, PARCHMENT, OUTLINE, 1, 2)
    s.line("M3 25L13 16M29 25L19 16", PARCHMENT[2], 1)
    s.path("M2.6 7.8L16 19L29.4 7.8Z", (WHITE, PARCHMENT[1]), WOOD[2], 0.8)
    s.circle(16, 18, 4.4, RED, OUTLINE, 0.7)
    s.circle(16, 18, 2.3, None, RED[0], 0.7)
    s.save("social/mail_unread")

    s = Sprite(32, 32)
    s.path("M3 14L16 3L29 14V28H3Z", PARCHMENT[2], WOOD[2], 1)
    s.rect(7, 7, 18, 17, (WHITE, PARCHMENT[0]), WOOD[1], 0.6)
    s.line("M10 11H22M10 14H22M10 17H19", WOOD[1], 0.8)
    s.path("M3 14L16 22L29 14V28H3Z", PARCHMENT[1:], WOOD[2], 1)
    s.save("social/mail_read")


def glade(rng):
    s = Sprite(480, 260)
    s.rect(0, 0, 480, 170, ("#6fb6ec", "#bfe4f6", "#fdf3cf"))
    s.glow(90, 30, 150, 110, "#fffbe0", 0.9)
    for x, y, size in ((120, 62, 46), (370, 48, 58), (420, 92, 40), (40, 100, 36)):
        s.glow(x, y, size, size * 0.26, WHITE)
    s.path("M0 140Q70 92 150 128T300 118T480 124V190H0Z", ("#9cc0c8", "#a8cfa0"))
    s.path("M0 158Q110 128 240 150T480 144V260H0Z", ("#a6c654", "#8bb848", "#5f9a3e"))
    for x in (*range(8, 150, 17), *range(338, 480, 17)):
        at = (x + rng.uniform(-5, 5), rng.uniform(152, 166))
        if rng.random() < 0.5:
            pine(s, at, rng.uniform(26, 40), FIR)
        else:
            tree(s, rng, at, rng.uniform(9, 14), rng.choice((OAK, LIME, BLOSSOM)))

    def on_grass(count):
        return [(rng.uniform(0, 480), rng.uniform(172, 260)) for _ in range(count)]

    for tone in ("#528a32", "#c0dc70"):
        s.line(tufts(on_grass(130)), tone, 0.6)
    for tone in ("#fffbe8", "#ffdc50", "#f08aa0"):
        s.path(spots(on_grass(45), 1.2, 1), tone)
    rock(s, rng, (104, 190), 12, 9)
    s.save("social/wish_glade")


def wish_tree(rng):
    s = Sprite(220, 200)
    with s.at(110, 174, scale=(1, 0.5)):
        clearing(s, rng, (0, 0), 102, EARTH)
    s.glow(122, 164, 70, 14, BLACK, 0.45)
    bark = s.linear(WOOD, (0, 0), (1, 0))
    s.path("M82 168Q100 158 100 134Q98 112 72 92L80 86Q98 98 106 110L106 78H116L117 108Q128 96 146 86L151 93"
           "Q124 112 122 134Q122 158 142 168Q126 170 118 164Q110 174 102 164Q94 170 82 168Z", bark, OUTLINE, 0.9)
    s.line("M106 156Q108 140 105 124M115 150Q114 134 117 120", WOOD[2], 0.8, opacity=0.7)
    for x, y, size, colour in ((110, 68, 36, OAK), (62, 96, 31, OAK), (158, 94, 31, OAK), (80, 72, 27, LIME),
                               (140, 70, 28, OAK), (110, 102, 30, LIME)):
        bush(s, rng, (x, y), size, colour)
    for x, y, colour in ((52, 100, RED), (74, 106, GOLD), (146, 106, BLUE), (170, 98, RED)):
        s.line(f"M{x} {y - 3}v8", OUTLINE, 0.5)
        s.path(f"M{x - 2} {y + 5}h4l1 13l-3 -3l-3 3Z", colour, OUTLINE, 0.5)
    for x, y in ((58, 66), (104, 28), (164, 62), (128, 88)):
        s.sparkle(x, y, 4, "#fff6c4")
    s.save("social/wish_tree")


def holes():
    for name, inside in (("hole", ("#2a190c", "#5c3819")), ("hole_water", WATER)):
        s = Sprite(22, 22)
        s.ellipse(11, 12, 10, 6.2, ("#d9d2c0", "#8c8474"), OUTLINE, 0.6)
        s.ellipse(11, 11.4, 7.4, 4, inside, OUTLINE, 0.5)
        if inside is WATER:
            s.sparkle(8, 10, 3)
        s.save(f"social/{name}")


def unripe_diamond():
    s = Sprite(24, 24)
    s.path("M6 4H18L23 10L12 22L1 10Z", GREY, OUTLINE, 1)
    s.line("M1.5 10H22.5M6 4L7.5 10L12 21.5L16.5 10L18 4M7.5 10L12 4L16.5 10", WHITE, 0.4, opacity=0.5)
    s.save("social/diamond_icon_black")


def watering_can():
    s = Sprite(56, 52)
    with s.at(36, 17, rotate=-28):
        s.line("M9 -6Q21 -6 18 3T9 7", SILVER[2], 2.4)
        s.path("M-9 3L-22 -6L-20 -9L-9 -3Z", SILVER, OUTLINE, 0.7)
        s.ellipse(-22, -8, 2.4, 4.4, GOLD, OUTLINE, 0.7)
        s.rect(-10, -10, 20, 20, SILVER, OUTLINE, 0.8, 3)
    s.line("M11 22Q4 30 3 46M12 23Q8 34 9 49M14 24Q13 36 15 47", WATER[1], 1.3, stroke_dasharray="2.5 2.5")
    s.save("social/watering_can")


def vip_badges():
    """The rank that stands beside a speaker's name in the chat, one badge for each level of the VIP table."""
    for level in range(1, 11):
        text = f"VIP {level}"
        s = Sprite(22 + 4.6 * len(str(level)), 12)
        s.inset(0.4, PURPLE, OUTLINE, 0.7, 5.6)
        s.inset(1.3, None, GOLD[1], 0.5, 4.7)
        s.path(text_path(text, s.width / 2, 8.7, 7.6, TEXT_FONT, 0.2), (GOLD[0], GOLD[1]))
        s.save(f"social/vip_{level}")


letters()
glade(random.Random(9))
wish_tree(random.Random(4))
holes()
unripe_diamond()
watering_can()
vip_badges()
