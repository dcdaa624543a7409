"""Horses with their riders, and the winged beasts that fight as engines."""

import math
from dataclasses import dataclass

from ..palette import OUTLINE, darken, lighten
from . import people
from .people import GILT, LEATHER, LINEN, RIDERS, STANCE, wing
from .rig import Pose, cycle, frames, joint, through


@dataclass(frozen=True)
class Mount:
    rider: people.Kit
    coat: str
    mane: str
    barding: int = 0  # 1: a long cloth; 2: plates on the head and neck too
    wings: str = None
    beak: bool = False


_COATS = (("#a9743f", "#4a2c16"), ("#8a5230", "#2a1a12"), ("#b9aa98", "#55483e"), ("#6e4028", "#22150f"), ("#c99a58", LINEN))
CAVALRY = {level: Mount(RIDERS[level], *_COATS[level - 1], barding=level >= 4) for level in range(1, 6)}
CAVALRY.update({
    6: Mount(RIDERS[6], "#5a4a44", "#22150f", 2),
    7: Mount(RIDERS[7], "#e9e4dc", "#a8a098", 2),
    8: Mount(RIDERS[8], "#3d3640", "#17121a", 2),
    9: Mount(RIDERS[9], "#59657a", people.RUNE, 2),
    10: Mount(RIDERS[10], "#f6f1e6", people.SUN, 2),
    110: Mount(RIDERS[110], "#eef1f8", "#7fc8f0", wings="#e4eefc"),
    120: Mount(RIDERS[120], "#d2a04e", LINEN, wings="#9a6434", beak=True),
})


def _horse_leg(c, top, phase, pose, colour, bend):
    stride = complex(19 * math.cos(phase), -15 * max(-math.sin(phase), 0) - 2) * pose.pace
    hoof = complex(top.real, -3 - 24 * pose.fall) + stride + 26 * pose.fall * bend
    knee = joint(top, hoof, 18.4, bend)
    c.rod(through(knee, hoof), colour, 5.6)
    c.rod(through(top, knee), colour, 9)
    with c.at(hoof.real, hoof.imag):
        c.part("M-4 -2L4 -2L6 4L-4.5 4Z", "#3a322e", 1.5)


def _horse_head(c, mount):
    kit = mount.rider
    coat = LINEN if mount.beak else mount.coat
    c.part("M-14 -4Q-16 -24 -8 -27Q-8 -38 2 -38Q6 -46 15 -42L12 -30L0 0Z", mount.mane)
    c.part("M-12 -2Q-4 -32 12 -38L13 -47L19 -38Q27 -34 38 -18Q39 -10 31 -11Q22 -14 18 -18Q15 -6 15 12Z", coat)
    if mount.barding == 2:
        c.part("M-9 -10Q-3 -32 11 -38L18 -38Q28 -33 36 -20L30 -18L16 -28Q6 -22 2 -6Z", kit.metal, 1.5)
    if mount.beak:
        c.part("M27 -32Q46 -28 43 -8Q36 -15 25 -14Z", GILT, 1.6)
    else:
        c.line("M31 -24L26 -14L-16 -16", darken(LEATHER, 0.3), 1.7)
        c.circle(34.5, -16, 1.1, OUTLINE)
    c.circle(22, -29, 1.9, kit.glow or OUTLINE, OUTLINE, 0.7)


def draw_cavalry(c, mount, pose):
    kit, phase = mount.rider, pose.phase
    c.shadow(0, 48)
    lift = 3 * pose.pace * math.sin(phase)
    with c.at(-22, 27 * pose.fall - lift, 0.92, pose.rear), c.at(22, 0):
        if mount.wings:
            with c.at(14, -58, 0.8, 14):
                wing(c, darken(mount.wings, 0.18), pose.beat)
        far = darken(mount.coat, 0.3)
        _horse_leg(c, -18 - 39j, phase + 3.9, pose, far, -1)
        _horse_leg(c, 26 - 39j, phase + 0.9, pose, far, 1)
        with c.at(-32, -53, rotate=pose.tail):
            c.part("M2 -3Q-16 -8 -17 12Q-17 24 -22 31Q-4 27 -5 10Q-4 5 2 5Z", mount.mane)
        _horse_leg(c, -26 - 37j, phase + 3.1, pose, mount.coat, -1)
        _horse_leg(c, 18 - 37j, phase, pose, mount.coat, 1)
        with c.at(19, -52, rotate=pose.neck):
            _horse_head(c, mount)
        c.part("M-36 -46Q-36 -62 -18 -60Q0 -55 14 -60Q35 -58 34 -43Q32 -29 14 -29Q-4 -27 -18 -31Q-35 -29 -36 -46Z", mount.coat)
        if mount.barding:
            c.part("M-36 -52Q-32 -63 -16 -60L14 -60Q32 -58 35 -46L35 -23L26 -19L17 -23L8 -27L-10 -27L-19 -22L-29 -19L-38 -23Z", kit.cloth)
            c.line("M32.5 -26L26 -23L8 -31L-10 -31L-29 -23L-35 -26", kit.trim, 2.4)
            c.path("M-24 -51L-19 -43L-24 -35L-29 -43Z", kit.trim)
        else:
            c.part("M-17 -60L11 -60L10 -40Q-3 -36 -16 -40Z", kit.cloth, 1.7)
        with c.at(-3 - 12 * pose.fall, -61 + 12 * pose.fall, 0.84, -84 * pose.fall):
            seat = STANCE.but(hip=0j, near_foot=3 + 32j, lean=pose.lean, hand=pose.hand, guard=22 - 6j, aim=pose.lance, wind=pose.pace)
            people.draw_rider(c, kit, seat)
        if mount.wings:
            with c.at(-4, -46, 0.85, -34):
                wing(c, mount.wings, pose.beat)


def cavalry_clips():
    rest = Pose(phase=0, pace=0, rear=0, neck=0, tail=0, fall=0, lean=0, hand=12 - 7j, lance=20, beat=0.9)

    def gallop(pose, phase):
        return pose.but(phase=phase, pace=1, rear=-4 * math.cos(phase), neck=14 + 5 * math.sin(phase), tail=50, beat=0.6 + 0.4 * math.cos(phase))

    reared = rest.but(rear=-22, neck=-8, lean=8, pace=0.6, phase=-1.2, tail=16)
    couched = rest.but(lean=16, hand=6 - 10j, lance=74)
    charge = cycle(4, lambda t: gallop(couched, t))
    down = rest.but(fall=1, neck=66, tail=50, lance=-8, beat=0.3)
    return {
        "stay": cycle(4, lambda t: rest.but(neck=3 * math.sin(t), tail=6 + 7 * math.cos(t), lance=20 + math.sin(t), beat=0.9 + 0.1 * math.sin(t))),
        "attack": [rest.towards(reared, 0.6), reared, *charge, *charge[:3], charge[0].but(hand=20 - 16j, lean=22, lance=70)],
        "march": cycle(4, lambda t: gallop(rest, t)),
        "hit": [rest.towards(reared.but(lean=-14, neck=-18), amount) for amount in (0.6, 0.9, 0.6, 0.25)],
        "dead": frames(5, (0, rest.towards(reared, 0.7)), (1, reared), (4, down)),
    }


@dataclass(frozen=True)
class Flyer:
    hide: str
    belly: str
    wings: str
    feathered: bool = False


FLYERS = {
    110: Flyer("#b8352a", "#f2c66a", "#e07a3a"),
    120: Flyer("#ee7a1e", "#ffe27a", "#f6a92c", True),
    130: Flyer("#4fa4e0", "#eafaff", "#9adcf8", True),
}


def _flyer_wing(c, flyer, beat, dim):
    if flyer.feathered:
        return wing(c, darken(flyer.wings, dim), beat)
    with c.at(scale=(1, math.copysign(max(abs(beat), 0.3), beat))):
        c.part("M4 2L10 -26L-4 -54Q-36 -72 -70 -58Q-52 -52 -56 -34Q-40 -36 -38 -15Q-24 -20 -18 4Z", darken(flyer.wings, dim))
        c.line("M-4 -54Q-36 -52 -56 -34M-4 -54Q-28 -40 -38 -15", darken(flyer.hide, 0.35 + dim), 2)
        c.rod("M4 2L10 -26L-4 -54Q-36 -72 -70 -58", darken(flyer.hide, dim), 3.4)
        c.part("M-6 -56L1 -64L0 -53Z", LINEN, 1.2)


def _flyer_head(c, flyer, jaw):
    horn = flyer.belly if flyer.feathered else LINEN
    c.part("M0 -7Q-8 -20 -22 -21Q-12 -13 -9 -2Z", horn, 1.6)
    c.part("M-6 -1Q-14 -8 -24 -6Q-14 -1 -8 6Z", horn, 1.6)
    with c.at(2, 4, rotate=32 * jaw):
        c.part("M-4 -2L20 0Q20 5 12 6L-4 6Z", GILT if flyer.feathered else darken(flyer.hide, 0.15), 1.7)
    if flyer.feathered:
        c.part("M-10 0Q-8 -12 4 -10Q12 -9 13 4Q0 12 -10 0Z", flyer.hide)
        c.part("M10 -6Q27 -5 26 9Q19 3 9 4Z", GILT, 1.6)
    else:
        c.path("M10 3L12 8L14 3L18 3L20 8L22 3Z", LINEN, OUTLINE, 0.8)
        c.part("M-10 0Q-8 -12 5 -10L13 -5L23 -6Q28 -2 25 4L4 4Q-4 12 -10 0Z", flyer.hide)
        c.circle(22, -2.5, 0.9, OUTLINE)
    c.path("M2 -6L10 -3L4 -1Z", "#fff27a", OUTLINE, 1)


def draw_flyer(c, flyer, pose):
    c.shadow(-8, 44)
    with c.at(pose.body.real, pose.body.imag, rotate=pose.pitch):
        with c.at(6, -10, 0.8, 26 - 50 * pose.fall):
            _flyer_wing(c, flyer, pose.beat, 0.25)
        with c.at(-20, 8, rotate=pose.tail):
            if flyer.feathered:
                for angle, colour in ((-26, flyer.hide), (14, flyer.hide), (-6, flyer.belly)):
                    with c.at(rotate=angle):
                        c.part("M4 -4Q-20 6 -34 0Q-46 -2 -52 8Q-24 22 4 4Z", colour, 1.7)
            else:
                c.part("M-40 6L-53 -6L-38 -10L-36 0Z", flyer.wings, 1.6)
                c.part("M6 -12Q-14 4 -26 8Q-36 8 -39 -2Q-46 16 -26 19Q-8 18 10 8Z", flyer.hide)
        head = pose.head
        neck = f"M12 -4Q{head.real - 2:.1f} -8 {head.real - 8:.1f} {head.imag * 0.65:.1f}T{head.real - 2:.1f} {head.imag:.1f}"
        c.rod(neck, flyer.hide, 12)
        c.part("M-26 6Q-22 -14 4 -15Q24 -14 23 2Q18 20 -6 20Q-24 20 -26 6Z", flyer.hide)
        c.path("M21 0Q17 18 -6 18.5L-12 16Q8 12 14 -4Z", flyer.belly)
        c.line("M14 2L19 5M10 7L14 11M4 11L7 16", darken(flyer.belly, 0.4), 1)
        claw = GILT if flyer.feathered else flyer.hide
        c.rod("M-12 12L-4 20L-12 27L-5 30", claw, 3 if flyer.feathered else 6)
        c.rod("M12 10L14 19L22 19", claw, 3 if flyer.feathered else 4)
        with c.at(head.real, head.imag, 1.1, pose.nod):
            if pose.jaw > 0.5:
                c.glow(26, 8, 16, 14, lighten(flyer.wings, 0.4))
            _flyer_head(c, flyer, pose.jaw)
        with c.at(-4, -7, 0.9, -6 - 50 * pose.fall):
            _flyer_wing(c, flyer, pose.beat, 0)


def flyer_clips():
    rest = Pose(body=-8 - 42j, pitch=-8, head=32 - 32j, nod=10, jaw=0, beat=1, tail=0, fall=0)
    inhale = rest.but(body=-14 - 52j, pitch=-24, head=22 - 38j, nod=-6, jaw=0.3)
    breath = rest.but(body=-4 - 46j, pitch=0, head=42 - 22j, nod=4, jaw=1, beat=0.45, tail=14)
    struck = rest.but(body=-18 - 44j, pitch=-28, nod=-30, jaw=0.45, beat=0.5)
    down = rest.but(body=-8 - 17j, pitch=4, head=44 + 6j, nod=8, beat=0.4, tail=8, fall=1)
    return {
        "stay": cycle(6, lambda t: rest.but(beat=0.62 + 0.38 * math.cos(t), body=rest.body + 2.5j * math.cos(t), tail=6 * math.sin(t))),
        "attack": frames(10, (0, rest), (3, inhale), (5, breath), (8, breath.but(beat=1, nod=12)), (9, rest)),
        "hit": [rest.towards(struck, amount) for amount in (0.7, 1, 0.7, 0.3)],
        "dead": frames(5, (0, struck), (1, struck.but(beat=1)), (4, down)),
    }
