"""Swordsmen, archers and riders: one body, dressed by a Kit."""

import math
from dataclasses import dataclass, replace

from ..palette import OUTLINE, WHITE, darken, lighten
from .rig import Pose, cycle, frames, joint, through, turned

IRON, STEEL, BLACK_IRON, GILT = "#8f99a6", "#c4ceda", "#555c70", "#ecb93f"
LEATHER, TIMBER, LINEN, RUNE, SUN = "#7d5231", "#a06d36", "#efe6d0", "#6cf0ff", "#ffe27a"


@dataclass(frozen=True)
class Kit:
    cloth: str
    headgear: str
    metal: str = None  # of the limbs and shoulders; none for the unarmoured
    trim: str = LINEN
    shield: str = None
    plume: str = None
    cape: str = None
    glow: str = None
    skin: str = "#f0b98a"
    crossbow: bool = False
    wings: str = None
    serpent: str = None  # the colour of a tail in place of legs


SWORDSMEN = {
    1: Kit("#a58552", "hair", shield="buckler"),
    2: Kit("#74873a", "cap", shield="buckler"),
    3: Kit("#b8432f", "nasal", IRON, shield="round"),
    4: Kit("#3a72b4", "kettle", IRON, shield="kite"),
    5: Kit("#23898a", "bascinet", IRON, shield="tower"),
    6: Kit("#9c2233", "great", STEEL, shield="kite", plume=LINEN),
    7: Kit("#2749a6", "bascinet", STEEL, GILT, "tower", "#d8362a", "#b32a26"),
    8: Kit("#6d3aa6", "horned", BLACK_IRON, GILT, "round", cape="#46236e"),
    9: Kit("#1c3a5c", "great", BLACK_IRON, RUNE, "kite", RUNE, "#17596e", RUNE),
    10: Kit(LINEN, "winged", GILT, "#c8322a", "kite", cape="#c8322a", glow=SUN),
    110: Kit("#27407c", "crown", GILT, RUNE, cape="#1b2b58", glow=RUNE, skin="#8fb4d6"),
    120: Kit(LINEN, "winged", GILT, "#3a72b4", "kite", glow=SUN, wings="#f7f3e8"),
}
ARCHERS = {
    1: Kit("#94794a", "hair"),
    2: Kit("#6f8a3c", "cap"),
    3: Kit("#3f8a3f", "feathered", plume="#d8362a"),
    4: Kit("#b8632a", "kettle", IRON, crossbow=True),
    5: Kit("#2c6a45", "hood", cape="#22523a"),
    6: Kit("#9c2233", "feathered", IRON, plume=LINEN),
    7: Kit("#2749a6", "nasal", STEEL, GILT, plume="#d8362a", cape="#b32a26"),
    8: Kit("#4b2d72", "hood", BLACK_IRON, GILT, cape="#2f1d4a"),
    9: Kit("#1f4a70", "hood", BLACK_IRON, RUNE, cape="#17596e", glow=RUNE),
    10: Kit(LINEN, "winged", GILT, "#3a72b4", cape="#2749a6", glow=SUN),
    110: Kit("#5a2f86", "snakes", None, GILT, glow="#a6ff7a", skin="#9fd6a4", serpent="#2f9a6c"),
    120: Kit("#2c7a55", "crown", STEEL, GILT, glow=SUN, wings="#bfe8c8"),
}
RIDERS = {level: replace(kit, shield=None, wings=None) for level, kit in SWORDSMEN.items()}
RIDERS[110] = Kit("#2749a6", "winged", STEEL, GILT, cape="#27407c", glow=RUNE)

HELMETS = {
    "cap": "M-14 1Q-16 -16 0 -16Q14 -16 14 -4L-5 -4L-7 7L-13 6Z",
    "nasal": "M-14 6Q-17 -13 0 -21Q15 -14 14 -4L9 -4L9 4L6 4L6 -4L-5 -4L-7 9Z",
    "kettle": "M-21 0L-13 -7Q-12 -19 0 -19Q12 -19 13 -7L21 -2Q0 -7 -21 0Z",
    "bascinet": "M-15 11Q-19 -12 -2 -23Q15 -14 14 -4L-2 -4L-2 6L14 6L12 13Q-2 17 -15 11Z",
    "great": "M-14 -13Q0 -19 14 -13L16 11Q2 17 -14 12Z",
    "hood": "M-15 13Q-20 0 -17 -8L-25 -13Q-8 -23 6 -16Q15 -11 16 -3Q4 -10 -3 -3Q-6 8 8 14Q-4 20 -15 13Z",
    "feathered": "M-18 0L-10 -19Q4 -18 21 -4Q0 -8 -18 0Z",
    "hair": "M-12 8Q-18 -4 -12 -11Q-2 -19 10 -13L15 -6L7 -7L5 -4L0 -7L-5 -2L-6 6Z",
}
SHIELDS = {
    "kite": "M-11 -16Q0 -21 11 -16Q13 8 0 23Q-13 8 -11 -16Z",
    "tower": "M-11 -20Q0 -25 11 -20L11 21Q0 27 -11 21Z",
    "round": "M0 -17C18 -17 18 17 0 17C-18 17 -18 -17 0 -17Z",
    "buckler": "M0 -12C14 -12 14 12 0 12C-14 12 -14 -12 0 -12Z",
}


def _head(c, kit):
    gear, metal = kit.headgear, kit.metal or LEATHER
    if gear == "snakes":
        for angle in range(-150, 41, 38):
            with c.at(rotate=angle):
                c.rod("M0 -10Q-7 -16 -1 -20Q4 -23 1 -26", kit.serpent, 3.6)
                c.circle(1, -26, 1, SUN)
    elif kit.plume:
        with c.at(0, 5 if gear == "feathered" else 0):
            c.part("M0 -16Q2 -32 -12 -30Q-25 -27 -26 -10Q-16 -22 -5 -15Z", kit.plume)
    c.path("M-12 -4Q-12 -13 0 -13Q13 -13 13 -2Q14 13 3 13Q-12 12 -12 -4Z", (lighten(kit.skin, 0.15), darken(kit.skin, 0.14)), OUTLINE, 2)
    for x in (3, 10):
        c.ellipse(x, 0.5, 1.4, 2, kit.glow if gear in ("crown", "snakes") else OUTLINE, OUTLINE, 0.5)
    c.line("M0 -3.4L5 -2.2M8.5 -2.2L12 -3.4M4.5 8L9.5 7.6", darken(kit.skin, 0.65), 1.2)

    if gear in ("crown", "snakes"):
        if gear == "crown":
            c.part("M-6 -6L-6 4Q0 9 6 5Q10 4 14 6Q14 18 6 26Q-6 20 -13 12Q-19 0 -12 -8Z", "#e6eef6", 1.6)
        c.part("M-13 -5L-15 -19L-7 -13L0 -23L6 -13L14 -19L13 -6Q0 -9 -13 -5Z" if gear == "crown" else "M-13 -4L-11 -11L1 -13L5 -18L8 -12L13 -9L13 -5Q0 -9 -13 -4Z", GILT, 1.6)
        return
    colour = {"hair": "#7a4420", "cap": LEATHER, "hood": kit.cloth, "feathered": kit.cloth}.get(gear, metal)
    shape = {"horned": "great", "winged": "bascinet"}.get(gear, gear)
    if gear == "horned":
        c.part("M10 -6Q26 -10 20 -29Q17 -16 8 -14Z", LINEN)
    c.part(HELMETS[shape], colour)
    if colour == kit.metal:
        c.line("M-10 -7Q-8 -12 -4 -13.5", WHITE, 1.8, opacity=0.7)
    if shape == "great":
        c.line("M8 -14L9 13", kit.trim, 2.4)
        c.line("M-2 -2L14 -2", kit.glow or OUTLINE, 2.8)
    if gear == "horned":
        c.part("M-8 -4Q-28 -8 -21 -30Q-18 -15 -6 -13Z", LINEN)
    if gear == "winged":
        c.part("M-7 -3Q-20 -3 -24 -12L-20 -13Q-27 -17 -28 -23L-22 -21Q-25 -27 -24 -32Q-10 -24 -7 -3Z", WHITE, 1.6)


def wing(c, colour, beat):
    """A feathered wing from the origin, raised at a beat of 1 and lowered at -1."""
    with c.at(scale=(1, math.copysign(max(abs(beat), 0.3), beat))):
        c.part("M6 2Q16 -30 -6 -50Q-26 -68 -62 -78Q-58 -66 -46 -59L-66 -58Q-58 -47 -44 -44L-62 -37Q-52 -29 -39 -29"
               "L-51 -19Q-41 -13 -30 -16L-36 -4Q-16 4 6 2Z", colour)
        c.line("M-46 -59L-20 -44M-44 -44L-18 -34M-39 -29L-16 -24M-30 -16L-13 -14", darken(colour, 0.4), 1.4)
        c.path("M4 0Q13 -29 -8 -48L-26 -59Q-16 -44 -19 -38Q-10 -32 -15 -24Q-7 -18 -12 -9Z", lighten(colour, 0.6), opacity=0.8)


def _leg(c, hip, foot, kit, dim):
    knee = joint(hip, foot - 4j, 18, 1)
    c.rod(through(hip, knee, foot - 4j), darken(kit.metal or "#5d4a38", dim), 9)
    with c.at(foot.real, foot.imag):
        c.part("M-5.5 -12L5 -12L5 -6Q12 -5 12 1L-6 1Z", darken(kit.metal or LEATHER, dim + 0.15))
    if kit.metal:
        c.ball(knee.real + 1, knee.imag, 4.6, darken(kit.metal, dim), 1.4)


def _arm(c, shoulder, hand, kit, dim=0):
    sleeve = kit.skin if kit.headgear in ("crown", "snakes") else kit.metal or kit.cloth
    c.rod(through(shoulder, joint(shoulder, hand, 14, -1), hand), darken(sleeve, dim), 7.5)
    c.ball(shoulder.real, shoulder.imag, 7.4 if kit.metal else 5.6, darken(kit.metal or kit.cloth, dim), 1.8)


def _fist(c, hand, kit):
    c.ball(hand.real, hand.imag, 4.3, kit.metal or kit.skin, 1.7)


def _trunk(c, kit):
    c.part("M-13 -29Q0 -35 13 -29Q16 -16 11 -4L15 11Q0 16 -15 11L-11 -4Q-16 -16 -13 -29Z", kit.cloth)
    c.line("M-12.5 9.2Q0 13.6 12.5 9.2", kit.trim, 2)
    if kit.metal:
        c.path("M3 -25L8 -17L3 -9L-2 -17Z", kit.trim)
    c.line("M-10 -3Q0 0 10 -3", darken(LEATHER, 0.4), 4)
    c.rect(1, -4, 5, 5, GILT, radius=1)


def _sword(c, kit, pose):
    with c.at(pose.hand.real, pose.hand.imag, rotate=pose.aim):
        if pose.swing > 0.3:
            c.path("M-2 -48Q-38 -46 -50 -10Q-30 -32 -2 -26Z", c.linear(((0, WHITE, 0), (1, kit.glow or WHITE, 0.85)), (0, 0), (1, 0)))
        if kit.glow:
            c.glow(0, -28, 12, 28, kit.glow, 0.75)
        c.part("M-3.6 -6L-3.6 -39L0 -48L3.6 -39L3.6 -6Z", lighten(kit.glow or STEEL, 0.4), 1.7)
        c.line("M0 -8L0 -38", darken(kit.glow or STEEL, 0.25), 1)
        c.rod("M-7 -6L7 -6M0 -5L0 6", GILT if kit.metal else LEATHER, 2.4)
    if kit.shield:
        with c.at(pose.guard.real, pose.guard.imag, rotate=-4):
            shape = SHIELDS[kit.shield]
            c.part(shape, kit.metal or LEATHER)
            with c.at(scale=0.78):
                c.path(shape, c.linear((lighten(kit.cloth, 0.25), darken(kit.cloth, 0.25))) if kit.metal else TIMBER)
            if kit.shield in ("kite", "tower"):
                c.line("M0 -13L0 14M-7 -4L7 -4", kit.trim, 3.2)
            else:
                c.ball(1, 0, 4, kit.metal or IRON, 1.4)
    else:
        _fist(c, pose.guard, kit)


def _bow(c, kit, pose):
    wood = GILT if kit.trim == GILT else lighten(kit.glow, 0.2) if kit.glow else TIMBER
    with c.at(pose.guard.real, pose.guard.imag, rotate=pose.aim):
        if kit.glow:
            c.glow(-2, 0, 13, 36, kit.glow, 0.55)
        nock = -10 - 22 * pose.swing
        if kit.crossbow:
            c.rod("M-28 2L12 0", TIMBER, 4.4)
            c.line("M2 -15L-12 0L2 15", LINEN, 1)
            c.rod("M2 -15Q16 0 2 15", STEEL, 2.6)
        else:
            c.line(f"M-10 -32L{nock:.1f} 0L-10 32", LINEN, 1.1)
            c.rod("M-10 -32Q-9 -26 -4 -20Q5 0 -4 20Q-9 26 -10 32", wood, 3)
        if pose.swing > 0.05:
            with c.at(nock + 42, -1):
                arrow(c, kit.glow)
    _fist(c, pose.guard, kit)


def arrow(c, glow=None):
    """Points right, with its tip on the origin."""
    c.line("M-40 0L-6 0", OUTLINE, 3.4)
    c.line("M-40 0L-6 0", glow or "#e0be84", 1.6)
    c.path("M2 0L-8 -3.6L-8 3.6Z", glow or STEEL, OUTLINE, 1)
    c.path("M-32 0L-37 -4L-43 -4L-40 0L-43 4L-37 4Z", glow or WHITE, OUTLINE, 0.8)


def _lance(c, kit, pose):
    with c.at(pose.hand.real, pose.hand.imag, rotate=pose.aim):
        if kit.glow:
            c.glow(0, -62, 12, 30, kit.glow, 0.8)
        if kit.metal:
            c.part("M0 -66Q-12 -68 -27 -60L-17 -57L-25 -49Q-10 -54 0 -52Z", kit.cloth, 1.6)
        c.rod("M0 22L0 -68", kit.trim if kit.plume else TIMBER, 3)
        c.part("M0 -86L4.5 -70L0 -65L-4.5 -70Z", kit.glow or STEEL, 1.6)
    _fist(c, pose.guard, kit)


def _serpent_tail(c, kit, hip):
    c.rod("M-34 -8Q-52 -6 -56 -18Q-58 -27 -50 -31", kit.serpent, 6)
    c.rod("M-8 -8Q-18 -24 -28 -13Q-33 -7 -41 -9", kit.serpent, 12)
    body = f"M{hip.real:.1f} {hip.imag:.1f}Q22 -8 2 -8Q-8 -8 -14 -14"
    c.rod(body, kit.serpent, 18)
    with c.at(4, 2):
        c.line(body, "#e6e29a", 5, stroke_dasharray="3 3", stroke_linecap="butt")


def body(c, kit, pose, weapon, mounted=False):
    """The hands of a pose are measured from the hip, and lean with the trunk."""
    hip = pose.hip

    def upper():
        return c.at(hip.real, hip.imag, rotate=pose.lean)

    with upper():
        if kit.wings:
            with c.at(-8, -20, 0.75, -12):
                wing(c, kit.wings, 0.85 + pose.wind * 0.15)
        if kit.cape:
            tip = -25 - 14 * pose.wind
            c.part(f"M-2 -31L-14 -29Q-20 -10 {tip:.1f} {(14 if mounted else 24) - 12 * pose.wind:.1f}Q-16 22 -2 {14 if mounted else 24}Z", kit.cape)
        if weapon is _bow:
            with c.at(-15, -24, rotate=-22):
                c.line("M-2 -8L-3 -17M2 -8L3 -18", kit.glow or LINEN, 3)
                c.part("M-4.5 -9L4.5 -9L4 18L-4 18Z", LEATHER, 1.7)
        _arm(c, 10 - 25j, pose.guard, kit, 0.2)
    if kit.serpent:
        _serpent_tail(c, kit, hip)
    else:
        if not mounted:
            _leg(c, hip + 5, pose.far_foot, kit, 0.22)
        _leg(c, hip - 4, pose.near_foot, kit, 0)
    with upper():
        _trunk(c, kit)
        with c.at(2, -43, rotate=pose.nod):
            _head(c, kit)
        weapon(c, kit, pose)
        _arm(c, -10 - 25j, pose.hand, kit)
        _fist(c, pose.hand, kit)


def _on_foot(weapon):
    def draw(c, kit, pose):
        c.shadow(-38 * pose.fall, 27 + 24 * pose.fall)
        with c.at(26 * pose.fall, -9 * pose.fall, rotate=-86 * pose.fall):
            body(c, kit, pose, weapon)

    return draw


draw_swordsman, draw_archer = _on_foot(_sword), _on_foot(_bow)


def draw_rider(c, kit, pose):
    body(c, kit, pose, _lance, mounted=True)


STANCE = Pose(hip=-37j, lean=2, nod=0, near_foot=-11 + 1j, far_foot=11 - 2j, hand=-19 - 6j, guard=21 - 12j, aim=-14, swing=0, wind=0, fall=0)


def _running(pose, phase):
    def foot(angle):
        return complex(17 * math.cos(angle), -11 * max(-math.sin(angle), 0))

    return pose.but(hip=complex(2, -35 - 3 * abs(math.sin(phase))), lean=13, near_foot=foot(phase), far_foot=foot(phase + math.pi), wind=1)


def _common_clips(rest):
    struck = rest.but(hip=-7 - 33j, lean=-20, nod=-16, aim=rest.aim - 18, wind=-0.3)
    limp = rest.but(fall=1, lean=-3, nod=-14, hand=-8 - 50j, guard=8 - 8j, aim=8, near_foot=-2 + 0j, far_foot=7 - 6j)
    return {
        "stay": cycle(4, lambda t: rest.but(hip=rest.hip + 1.1j * math.sin(t), aim=rest.aim + 2.5 * math.cos(t), wind=0.15 * math.cos(t))),
        "hit": [struck.towards(rest, amount) for amount in (0.3, 0, 0.2, 0.65)],
        "dead": [struck] + [struck.towards(limp, amount) for amount in (0.12, 0.4, 0.8, 1)],
    }


def swordsman_clips():
    charge = STANCE.but(hand=-20 - 30j, aim=-25)
    raised = STANCE.but(hand=-14 - 51j, aim=-55, lean=-9, far_foot=16 - 7j, wind=0.6)
    cut = STANCE.but(hip=10 - 31j, lean=20, hand=17 - 26j, aim=72, guard=8 - 4j, far_foot=27 - 2j, near_foot=-15 + 1j, swing=1, wind=1)
    run = cycle(4, lambda t: _running(charge, t + 0.5))
    return {
        **_common_clips(STANCE),
        "attack": [STANCE.towards(charge, 0.5), *run, *run[:2], raised, raised.towards(cut, 0.6), cut],
        "march": cycle(4, lambda t: _running(STANCE, t + 0.5)),
    }


def archer_clips():
    rest = STANCE.but(hand=-9 - 4j, guard=24 - 12j, aim=8)
    nocked = rest.but(guard=33 - 26j, hand=17 - 25j, aim=0, swing=0.2, far_foot=14 - 2j)
    drawn = nocked.but(guard=36 - 31j, hand=36 - 31j + turned(-32, -10), aim=-10, swing=1, lean=-9)
    loosed = drawn.but(swing=0, hand=-10 - 32j, wind=0.5)
    return {**_common_clips(rest), "attack": frames(10, (0, rest), (1, nocked), (3, drawn), (4, drawn), (5, loosed), (7, loosed), (9, rest))}
