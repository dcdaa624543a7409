"""The battle replay's art, and the troops' portraits, which show the same figures."""

from dataclasses import dataclass
from typing import Callable

from lib.battle import beasts, crests, effects, engines, field, people
from lib.battle.rig import Canvas
from lib.ornament import POLISHED_GOLD, plate, rim
from lib.palette import BRONZE, SILVER, ramp

SPECIAL_LEVEL = 100
SPECIAL_SIZE = 1.35  # a special troop stands alone in its block


@dataclass(frozen=True)
class Family:
    """Troops that share a body and its movements."""

    troop_type: int
    looks: dict  # by level
    draw: Callable
    clips: dict
    portrait: tuple  # the point of the figure at the portrait's centre, and the scale


PREFIXES = {1: "bu", 2: "gong", 3: "qi", 4: "xie"}
FAMILIES = (
    Family(1, people.SWORDSMEN, people.draw_swordsman, people.swordsman_clips(), (1, -68, 0.7)),
    Family(2, people.ARCHERS, people.draw_archer, people.archer_clips(), (5, -68, 0.7)),
    Family(3, beasts.CAVALRY, beasts.draw_cavalry, beasts.cavalry_clips(), (14, -76, 0.6)),
    Family(4, engines.ENGINES, engines.draw_engine, engines.engine_clips(), (-3, -36, 0.54)),
    Family(4, beasts.FLYERS, beasts.draw_flyer, beasts.flyer_clips(), (12, -68, 0.6)),
)
GROUNDS = {1: "#a8583a", 2: "#4f8a4c", 3: "#4276ae", 4: "#8a7a96"}
# The three grades of each special troop share a figure, and differ in their portraits' grounds and rims.
SPECIAL_GRADES = {100: ("#2f7f92", BRONZE), 105: ("#6a48b0", SILVER), 110: ("#c98a24", POLISHED_GOLD)}


def save_clips(family, level, look):
    for clip, poses in family.clips.items():
        for index, pose in enumerate(poses):
            canvas = Canvas()
            with canvas.at(scale=SPECIAL_SIZE if level >= SPECIAL_LEVEL else 1):
                family.draw(canvas, look, pose)
            canvas.save(f"battle/figures/{PREFIXES[family.troop_type]}_{clip}_level{level}_{index}")


def save_portrait(family, level, look, ground, metal=POLISHED_GOLD):
    portrait = Canvas(64, 64)
    plate(portrait, ramp(ground))
    x, y, scale = family.portrait
    with portrait.at(32 - x * scale, 32 - y * scale, scale):
        family.draw(portrait, look, family.clips["stay"][0])
    rim(portrait, metal)
    portrait.save(f"battle/portraits/soldier{family.troop_type}_{level}")


def main():
    for family in FAMILIES:
        for level, look in family.looks.items():
            save_clips(family, level, look)
            if level < SPECIAL_LEVEL:
                save_portrait(family, level, look, GROUNDS[family.troop_type])
        if 110 in family.looks:
            for level, (ground, metal) in SPECIAL_GRADES.items():
                save_portrait(family, level, family.looks[110], ground, metal)
    crests.save_all()
    effects.save_all()
    field.save()


main()
