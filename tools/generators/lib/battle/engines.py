"""Catapults and trebuchets."""

import math
from dataclasses import dataclass

from ..palette import OUTLINE, darken
from .people import BLACK_IRON, GILT, IRON, LEATHER, LINEN, RUNE, STEEL, SUN, SWORDSMEN, TIMBER
from .rig import Pose, cycle, frames

FIRE = "#ff8a2a"


@dataclass(frozen=True)
class Engine:
    wood: str
    flag: str
    metal: str = None
    tall: bool = False  # a trebuchet
    glow: str = None
    shot: float = 7


ENGINES = {
    level: Engine(wood, SWORDSMEN[level].cloth, *rest)
    for level, (wood, *rest) in {
        1: ("#b58c58", None, False, None, 5.5),
        2: ("#a87a44",),
        3: (TIMBER, IRON),
        4: ("#8f5c30", IRON, False, None, 8),
        5: ("#774a2a", STEEL, False, None, 10),
        6: (TIMBER, IRON, True),
        7: ("#8a4a2c", GILT, True),
        8: ("#54403c", BLACK_IRON, False, FIRE, 9),
        9: ("#4a5568", STEEL, True, RUNE, 8),
        10: ("#e2d6bc", GILT, True, SUN, 10),
    }.items()
}


def stone(c, x, y, radius, glow=None):
    if glow:
        c.glow(x, y, radius * 2.3, radius * 2.3, glow, 0.9)
    with c.at(x, y, radius / 10):
        c.part("M-10 -2L-6 -9L3 -10L10 -4L9 5L2 10L-7 8Z", glow or "#a39c8e", 16 / radius)
        c.line("M-4 -4L2 -2L4 4", darken(glow or "#a39c8e", 0.35), 1.2)


def _wheel(c, x, y, engine, dim=0):
    wood = darken(engine.wood, dim + 0.1)
    c.circle(x, y, 11.5, darken(wood, 0.55), OUTLINE, 2)
    c.line(f"M{x - 9} {y}L{x + 9} {y}M{x - 4.5} {y - 8}L{x + 4.5} {y + 8}M{x - 4.5} {y + 8}L{x + 4.5} {y - 8}", wood, 2.6)
    c.circle(x, y, 9.2, None, darken(engine.metal, dim) if engine.metal else wood, 3)
    c.ball(x, y, 2.8, engine.metal or wood, 1.2)


def _frame(c, engine, pose, dim):
    wood = darken(engine.wood, dim)
    with c.at(0, -15, (1, 1 - 0.6 * pose.fall), 0):
        c.rod("M-20 0L2 -46L24 0M-11 -18L15 -18" if engine.tall else "M12 0L12 -34M12 -30L32 0", wood, 5.4)
    c.rod("M-36 -15L35 -15", wood, 7)
    if engine.metal:
        c.line("M-10 -18L-10 -12M12 -18L12 -12M-34 -18L-34 -12M33 -18L33 -12", darken(engine.metal, dim), 3.4)


def _arm(c, engine, pose):
    if engine.tall:
        with c.at(6, -64 + 28 * pose.fall, rotate=-32 + 135 * pose.throw):
            c.rod("M16 0L-48 0", engine.wood, 4.6)
            with c.at(16, 0, rotate=32 - 135 * pose.throw):
                c.part("M-3 0L3 0L11 10L10 25L-10 25L-11 10Z", engine.metal)
            c.line("M-48 0L-48 -5", LINEN, 2)
            if pose.loaded > 0.5:
                stone(c, -47, -engine.shot, engine.shot, engine.glow)
        return
    with c.at(2, -21, rotate=20 + 72 * pose.throw):
        c.rod("M0 0L-36 0", engine.wood, 5)
        if pose.loaded > 0.5:
            stone(c, -43, -engine.shot * 0.8 - 1, engine.shot, engine.glow)
        c.part("M-54 -4L-32 -4Q-34 7 -43 7Q-52 7 -54 -4Z", engine.metal or LEATHER)


def draw_engine(c, engine, pose):
    c.shadow(2, 48)
    with c.at(pose.recoil, 7 * pose.fall, 0.94, pose.tilt):
        with c.at(8, -7):
            for x in (-24, 22):
                _wheel(c, x, -11, engine, 0.3)
            _frame(c, engine, pose, 0.28)
            with c.at(32, -16, rotate=62 * pose.fall):
                c.rod("M0 0L0 -52", darken(engine.wood, 0.2), 1.6)
                c.part(f"M0 -53Q-9 {-56 + pose.wind:.1f} -21 {-48 - pose.wind:.1f}Q-9 {-43 + pose.wind:.1f} 0 -40Z", engine.flag, 1.6)
        top = (-61 if engine.tall else -46) + 24 * pose.fall
        post = 2 if engine.tall else 12
        c.rod(f"M-35 -15L-27 -22M34 -15L42 -22M{post} {top:.1f}L{post + 8} {top - 7:.1f}", darken(engine.wood, 0.15), 5.4)
        _arm(c, engine, pose)
        _frame(c, engine, pose, 0)
        c.ball(post, top, 4, engine.glow or engine.metal or LEATHER, 1.5)
        _wheel(c, -24, -10, engine)
        with c.at(22 + 14 * pose.fall, -10 + 2 * pose.fall, (1, 1 - 0.6 * pose.fall)):
            _wheel(c, 0, 0, engine)


def engine_clips():
    rest = Pose(throw=0, loaded=1, recoil=0, tilt=0, fall=0, wind=0)
    wound = rest.but(throw=-0.16, tilt=-2, recoil=-2)
    thrown = rest.but(throw=1, loaded=0, tilt=5, recoil=4, wind=3)
    struck = rest.but(tilt=-9, recoil=-7, throw=0.2, wind=-3)
    wreck = rest.but(fall=1, tilt=6, throw=-0.15, loaded=0)
    return {
        "stay": cycle(4, lambda t: rest.but(wind=2.5 * math.sin(t), throw=0.015 * math.cos(t))),
        "attack": frames(10, (0, rest), (3, wound), (4, rest.but(throw=0.5)), (5, thrown), (6, thrown.but(throw=0.85, tilt=0)), (9, rest.but(throw=0.15, loaded=0))),
        "hit": [rest.towards(struck, amount) for amount in (0.8, 1, -0.3, 0.2)],
        "dead": frames(5, (0, struck), (4, wreck)),
    }
