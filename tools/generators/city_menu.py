"""Draws the bazaar's rattling chest and its plate, and the meadow on which windows show a building."""

from lib import palette
from lib.ornament import medallion
from lib.svg import Sprite
from lib.treasure import draw_treasure

# The tilt and the lift of each frame. The chest rests in the first two and the last.
RATTLE = [(0, 0), (0, 0), (-10, 1), (9, 2), (-9, 3), (8, 2), (-5, 1), (0, 0)]


def chest(tilt, lift):
    sprite = Sprite(36, 36)
    with sprite.at(18, 18 - lift, 1, tilt):
        draw_treasure(sprite, "chest", 0, 0, 29, palette.WOOD)
    if lift > 1:
        sprite.sparkle(18 + tilt, 6, 4)
    return sprite


def plate():
    sprite = Sprite(40, 40)
    medallion(sprite, ("#34a0a0", "#175c68", "#0a2c38"))
    return sprite


def stage():
    sprite = Sprite(150, 104, slices=(6, 6, 6, 6))
    sprite.inset(1, ("#7db4e0", "#dcecf0", "#dcecf0"), radius=4)
    for x, y, size in ((26, 18, 1), (120, 13, 0.8)):
        for dx, dy, radius in ((-9, 1, 9), (0, -2, 10), (11, 1, 10)):
            sprite.ellipse(x + dx * size, y + dy * size, radius * size, radius * size * 0.45, "#f8fcff")
    sprite.path("M1 44 L18 30 L32 40 L52 27 L78 43 L104 31 L122 39 L135 29 L149 40 V60 H1 Z", ("#8fa6c4", "#c4d6dc"))
    sprite.path("M1 48 Q36 36 76 47 T149 44 V70 H1 Z", "#7ba85a")
    sprite.path("M1 56 Q50 44 96 51 T149 52 V103 H1 Z", ("#9cc45e", "#5e9440"))
    sprite.inset(1.2, None, palette.INK, 2.4, radius=4)
    sprite.inset(1.4, None, palette.GOLD, 1.2, radius=4)
    return sprite


def main():
    for index, frame in enumerate(RATTLE):
        chest(*frame).save(f"city_menu/baoxiang_{index}")
    plate().save("city_menu/menu_plate")
    stage().save("city_menu/building_stage")


if __name__ == "__main__":
    main()
