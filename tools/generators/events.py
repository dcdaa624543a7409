"""The banners of the events, and the pictures of the lottery and the diamond store."""

import random

from lib.glyphs import draw_glyph
from lib.palette import (AMBER, BLACK, BLUE, GOLD, GREEN, GREY, NAVY, OUTLINE, PURPLE, RED, SILVER, TEAL, WOOD, darken,
                         lighten, mix)
from lib.svg import Sprite
from lib.treasure import draw_treasure

# The sky, and the emblem: a glyph or, after "@", a drawing.
BANNERS = {
    "purchase": (PURPLE, "@chest"), "championship": (RED, "@champion"), "empire": (BLUE, "castle"),
    "arena": (AMBER, "spartan-helmet"), "dragon": (RED, "dragon-head"), "summon": (TEAL, "@egg"),
    "pegasus": (BLUE, "pegasus"), "grail": (NAVY, "@grail"), "dark_knight": (GREY, "black-knight-helm"),
    "caves": (PURPLE, "@crystal"), "war": (RED, "crossed-swords"), "harvest": (GREEN, "@food"),
    "achievement": (TEAL, "laurels-trophy"), "notice": (NAVY, "scroll-unfurled"),
}


def skyline(s, rng, base, colour):
    """A far town: towers with pointed roofs."""
    for x in range(206, 256, 8):
        top = base - rng.uniform(7, 17)
        s.path(f"M{x} 56V{top:.1f}h-1l4.5 -7l4.5 7h-1V56Z", colour)


def banner(name, sky, emblem):
    """Rows cut it off on the left, where it is dark enough for their text."""
    light, middle, dark = sky
    rng = random.Random(name)
    s = Sprite(330, 56)
    s.inset(0, (dark, middle, mix(light, GOLD[0], 0.4)))
    s.glow(296, 28, 70, 46, lighten(light, 0.6), 0.9)
    skyline(s, rng, 40, mix(middle, dark, 0.6))
    for base, colour in ((38, mix(middle, dark, 0.6)), (48, darken(dark, 0.3))):
        ridge = "".join(f"Q{x + 27} {base + rng.uniform(-11, 7):.1f} {x + 55} {base}" for x in range(0, 330, 55))
        s.path(f"M0 56V{base}{ridge}V56Z", colour)
    s.inset(0, s.linear(((0, BLACK, 0.6), (0.5, BLACK, 0.4), (0.85, BLACK, 0)), (0, 0), (1, 0)))
    s.glow(298, 50, 24, 5, BLACK, 0.6)
    if emblem.startswith("@"):
        draw_treasure(s, emblem[1:], 296, 28, 48)
    else:
        draw_glyph(s, emblem, 296, 28, 46, SILVER if name in ("pegasus", "dark_knight") else GOLD)
    s.sparkle(268, 13, 4)
    s.sparkle(322, 20, 3)
    s.save(f"events/event_bg_{name}")


def diamonds(s, *places):
    for x, y, size in places:
        draw_treasure(s, "diamond", x, y, size)


def open_chest(s, colours):
    light, middle, dark = colours
    s.path("M12 18L14 3L43 4L45 19Z", (middle, darken(dark, 0.3)), OUTLINE, 1.4)
    s.line("M13.5 16L15.4 4.6L41.6 5.5L43.4 17", GOLD[1], 1.6)
    s.path("M3 22L12 17L45 18L34 24Z", GOLD[0], OUTLINE, 1.4)
    s.path("M34 24L45 18V36L34 43Z", dark, OUTLINE, 1.4)
    s.path("M3 22L34 24V43L4 40Z", (light, middle, dark), OUTLINE, 1.4)
    s.line("M5.5 38.6L5 23.6L32 25.4V41", GOLD[1], 2.4)
    s.glow(24, 17, 20, 13, GOLD[0], 0.95)
    s.sparkle(20, 13, 6)


def picture(name):
    s = Sprite(48, 48)
    s.glow(25, 42, 22, 5, BLACK, 0.4)
    return s, f"events/{name}"


def treasures():
    for number, colours in ((1, WOOD), (2, PURPLE)):
        s, path = picture(f"draw_box{number}")
        draw_treasure(s, "chest", 24, 24, 48, colours)
        s.save(path)
        s, path = picture(f"draw_box{number}_open")
        open_chest(s, colours)
        s.save(path)
    s, path = picture("diamond_heap")
    diamonds(s, (13, 22, 22), (35, 21, 24), (24, 30, 30))
    s.save(path)
    s, path = picture("diamond_icon2")
    open_chest(s, RED)
    diamonds(s, (14, 17, 15), (34, 14, 16), (24, 16, 19), (39, 39, 15))
    s.save(path)


def plate(name, size, colours):
    s = Sprite(*size, slices=6)
    s.inset(0.6, colours, OUTLINE, 1.2, radius=4)
    s.inset(2, None, GOLD[1], 0.9, radius=3)
    s.save(f"events/{name}")


for key, look in BANNERS.items():
    banner(key, *look)
treasures()
plate("recharge_bg1", (60, 60), NAVY)
plate("recharge_bg2", (60, 60), (mix(*PURPLE[:2], 0.6), PURPLE[2]))
plate("recharge_title1", (40, 14), GREEN[1:])
plate("recharge_title2", (40, 14), RED[1:])
