"""The title scene: a citadel above a lake at sunset, and the game's name."""

import math
import random

from lib.lettering import text_path
from lib.ornament import POLISHED_GOLD, embossed, gem
from lib.palette import BLACK, BLUE, GOLD, OUTLINE, RED, SILVER, WHITE, mix
from lib.svg import Sprite, outline, symmetric

WIDTH, HEIGHT = 694, 360
SHORE = 250
SUN = (236, 203)
SUNLIGHT = "#ffd08a"
NIGHT = "#12142a"
WALL = ((0, "#ffe0a6"), (0.3, "#eab082"), (0.62, "#96708a"), (1, "#564870"))
ROOF = ((0, "#ff9a5c"), (0.35, "#c8442e"), (0.7, "#6e2440"), (1, "#43203e"))


def cloud(s, rng, x, y, length, body, lining):
    """A long bank, lit from below."""
    puffs, left = [], x
    while left < x + length:
        swell = math.sin(math.pi * (left - x + 6) / (length + 12))
        span = rng.uniform(9, 20) * (0.6 + swell * 0.6)
        left += span
        puffs.append((span, left, y - max(0, swell) ** 2 * length * rng.uniform(0.05, 0.11)))
    data = f"M{x - 24} {y + 1}L{x} {y - 1}"
    data += "".join(f"A{span * 0.75:.1f} {span * 0.55:.1f} 0 0 1 {px:.1f} {py:.1f}" for span, px, py in puffs)
    data += f"L{left + 28:.1f} {y + 1.5}Q{x + length / 2} {y + 7} {x - 24} {y + 1}Z"
    s.path(data, ((0, body, 0.55), (0.55, mix(body, lining, 0.4), 0.8), (1, lining, 0.95)))
    for _ in range(3):
        s.ellipse(x + rng.uniform(0, length), y + rng.uniform(3, 10), length * rng.uniform(0.12, 0.3), 0.9, lining,
                  opacity=0.45)


def sky(s, rng):
    s.rect(0, 0, WIDTH, SHORE + 1, ((0, "#16204e"), (0.25, "#34407e"), (0.48, "#8a5a92"), (0.66, "#e8806e"),
                                    (0.8, "#ffb868"), (1, "#ffe09a")))
    for _ in range(70):
        y = rng.uniform(0, 85)
        s.circle(rng.uniform(0, WIDTH), y, rng.uniform(0.25, 0.65), WHITE, opacity=0.85 - y / 105)
    s.glow(*SUN, 230, 120, "#ffc870", 0.8)
    fading = s.radial(((0, "#ffeab0", 0.26), (1, "#ffeab0", 0)), *SUN, 230)
    for angle in range(-80, 90, 20):
        edges = (math.radians(angle), math.radians(angle + rng.uniform(5, 10)))
        s.polygon([SUN] + [(SUN[0] + 230 * math.sin(a), SUN[1] - 230 * math.cos(a)) for a in edges], fading)
    for x, y, length, body, lining in ((10, 72, 150, "#3c3c78", "#d07c8c"), (520, 62, 170, "#383a76", "#b86c8c"),
                                       (-20, 128, 120, "#7a4e88", "#ffac78"), (560, 130, 150, "#6a4a86", "#f8987a"),
                                       (330, 150, 130, "#a86084", "#ffc484"), (120, 166, 80, "#d87c78", "#ffe0a0")):
        cloud(s, rng, x, y, length, body, lining)
    s.glow(*SUN, 56, 56, "#fff4c8")
    s.circle(*SUN, 17, ("#fffef0", "#fff0b0"))


def jagged(rng, start, end, roughness, depth=3):
    """The points from `start` up to but without `end`, broken like rock."""
    if depth == 0:
        return [start]
    reach = math.dist(start, end) * roughness
    middle = tuple((a + b) / 2 + rng.uniform(-reach, reach) for a, b in zip(start, end))
    return jagged(rng, start, middle, roughness, depth - 1) + jagged(rng, middle, end, roughness, depth - 1)


def mountain(s, rng, x, top, spread, lit, shade, haze):
    peak = (x, top)
    towards_sun = 1 if x < SUN[0] else -1
    feet = [(x + side * towards_sun * spread, SHORE) for side in (1, -1)]
    sunny, shaded = (jagged(rng, peak, foot, 0.07, 4) + [foot] for foot in feet)
    spine_foot = (x + towards_sun * spread * 0.12, SHORE)
    spine = jagged(rng, peak, spine_foot, 0.17, 4) + [spine_foot]
    s.polygon(sunny + shaded[::-1], (shade, mix(shade, haze, 0.3), haze))
    s.polygon(sunny + spine[::-1], (lit, mix(lit, shade, 0.55), haze))
    for i in (3, 6, 9):
        gully = (sunny[i][0] + towards_sun * 3, sunny[i][1] + (SHORE - top) * 0.36)
        s.polygon(jagged(rng, sunny[i], gully, 0.16, 2) + [gully, (sunny[i][0] - towards_sun * 7, sunny[i][1] + 14)],
                  ((0, shade, 0.6), (1, shade, 0.1)))


def pine(s, x, y, height, colour):
    tiers = max(3, min(11, int(height / 7)))
    half = f"M0 {-height:.1f}"
    for tier in range(1, tiers + 1):
        reach, level = height * 0.24 * (tier / tiers) ** 0.9, -height * (1 - 0.92 * tier / tiers)
        reach *= 1 + 0.13 * math.sin(x + tier * 2.4)
        half += f"Q{reach * 0.5:.1f} {level - height / tiers * 0.3:.1f} {reach:.1f} {level:.1f}"
        half += f"L{reach * 0.45:.1f} {level - 0.5:.1f}"
    data = symmetric(half + f"L{height * 0.02:.1f} {-height * 0.08:.1f}L{height * 0.02:.1f} 2L0 2")
    with s.at(x, y):
        s.path(data, colour)


def distance(s, rng):
    for x, top, spread in ((395, 166, 105), (150, 172, 90), (640, 128, 140), (318, 198, 80), (58, 132, 135)):
        mountain(s, rng, x, top, spread, "#ffc4a0", "#7c5c94", "#f6b088")
    for x, top, spread in ((-5, 178, 120), (110, 208, 110), (420, 208, 120), (700, 176, 130)):
        mountain(s, rng, x, top, spread, "#c8808a", "#54457c", "#b87c88")
    for x in range(0, WIDTH, 3):
        height = 3 + min(abs(x - SUN[0]) / 14, 9) * rng.uniform(0.6, 1.2)
        pine(s, x, SHORE, height, mix("#c07a70", "#453c68", min(abs(x - SUN[0]) / 150, 1)))


def lake(s, rng):
    s.rect(0, SHORE, WIDTH, HEIGHT - SHORE, ((0, "#f4b482"), (0.2, "#c8787c"), (0.55, "#5a4a80"), (1, "#1e2450")))
    s.rect(0, SHORE, WIDTH, 14, ((0, "#54457c", 0.6), (1, "#54457c", 0)))
    s.glow(SUN[0], SHORE + 30, 58, 42, "#ffd690", 0.85)
    s.glow(560, 304, 190, 48, NIGHT, 0.85)
    for _ in range(70):
        depth = rng.random() ** 1.5
        x, y = SUN[0] + rng.gauss(0, 8 + depth * 20), SHORE + 2 + depth * 88
        s.ellipse(x, y, rng.uniform(4, 13) * (1 + depth), 0.35 + depth * 0.5, "#fff2c0", opacity=0.9 - depth * 0.65)
    for _ in range(70):
        s.ellipse(rng.uniform(150, 640), rng.uniform(SHORE + 6, HEIGHT), rng.uniform(8, 28), 0.45, "#f0b0a0",
                  opacity=0.2)


def pennant(s, x, y, length=13):
    s.line(f"M{x} {y}v-11", "#3a2440", 0.7)
    with s.at(x, y - 11, (-length / 13, length / 13)):
        s.path("M0 0Q4 -1.6 7 0.6T14 1.4Q10 4.6 7 3.6T0 4.4Z", ("#ffdc70", "#e8902c"))


def window(s, x, y, size=1.0):
    s.glow(x, y + 1, 5 * size, 6 * size, "#ffb040", 0.5)
    with s.at(x, y, size):
        s.path("M-1.3 3.4V-0.6Q0 -3.4 1.3 -0.6V3.4Z", ("#fff6c0", "#ffb43c"), "#4a2c40", 0.6)


def masonry(s, rng, left, top, width, height):
    for _ in range(int(width * height / 42)):
        x, y = left + rng.uniform(0.5, width - 4), top + 2.4 * int(rng.uniform(1, height / 2.4 - 1))
        s.rect(x, y, rng.uniform(2, 3.6), 1.5, rng.choice(("#4a3458", "#4a3458", "#fff0c8")), opacity=0.16)


def battlement(left, top, width, depth):
    count = max(2, round(width / 5))
    step = width / (count * 2 - 1)
    teeth = f"h{step:.2f}v2.6h{step:.2f}v-2.6" * (count - 1)
    return f"M{left} {top - 2.6}{teeth}h{step:.2f}v{depth + 2.6}h{-width}Z"


def tower(s, rng, x, top, base, radius, spire=0):
    stone = s.linear(WALL, end=(1, 0))
    s.rect(x - radius, top, 2 * radius, base - top, stone)
    masonry(s, rng, x - radius, top, 2 * radius, base - top)
    s.rect(x - radius, top, 2 * radius, base - top, ((0, "#34284e", 0.4), (0.2, "#34284e", 0), (1, "#34284e", 0.4)))
    s.path(battlement(x - radius - 1.6, top - 1, 2 * radius + 3.2, 5), stone)
    s.line(f"M{x - radius} {top + 4.6}h{2 * radius}", "#4a3458", 1.4, stroke_dasharray="0.3 2.6", opacity=0.7)
    if spire:
        eave = radius + 3.4
        with s.at(x, top - 1):
            s.path(symmetric(f"M0 {-spire}Q{eave * 0.35:.1f} {-spire * 0.35:.1f} {eave} 0Q{eave / 2} 1.8 0 1.8"),
                   s.linear(ROOF, end=(1, 0)))
            for share in (0.2, 0.4, 0.6):
                reach = eave * (1 - share) ** 1.5
                s.line(f"M{-reach:.1f} {-spire * share:.1f}q{reach:.1f} 2 {2 * reach:.1f} 0", "#43203e", 0.4,
                       opacity=0.45)
        pennant(s, x, top - spire + 1, 9 + radius * 0.5)
    for y in range(top + 13, base - 12, 19):
        window(s, x - radius * 0.1, y, 0.65 + radius * 0.035)


def curtain(s, rng, left, right, top, base):
    s.path(battlement(left, top, right - left, base - top),
           s.linear(("#e2a880", "#a87884", "#66527a"), (0, 0), (1, 0.5)))
    masonry(s, rng, left, top, right - left, base - top)
    s.rect(left, top + 3, right - left, base - top - 3,
           ((0, "#34284e", 0.35), (0.15, "#34284e", 0.05), (1, "#34284e", 0.4)))


def hall(s, rng, left, right, top, base):
    curtain(s, rng, left, right, top, base)
    s.polygon([(left - 2, top + 1), (left + 6, top - 14), (right - 6, top - 14), (right + 2, top + 1)],
              s.linear(("#e06a40", "#8e2c3c", "#54223e"), (0, 0), (1, 0.4)))
    for x in range(left + 7, right - 4, 9):
        window(s, x, top + 10)


def bridge(s):
    arches = "".join(f"H{x + 23}V268A9 11 0 0 0 {x + 5} 268V286" for x in range(424, 290, -26))
    s.path(f"M296 252L452 246V286{arches}H290Z", s.linear(("#d89a7c", "#7a5a7a", "#3c3258"), (0, 0), (0.1, 1)))
    s.line("M296 251.6L452 245.6", SUNLIGHT, 1.3)
    for x in range(296, 440, 26):
        s.rect(x - 5, 286, 8, 17, ((0, "#2c2648", 0.6), (1, "#2c2648", 0)))
        s.line(f"M{x + 3} {252 - (x - 296) * 0.04:.1f}v-5", "#3a2440", 0.8)
        s.sparkle(x + 3, 246 - (x - 296) * 0.04, 2.6, "#ffe9a0")
    s.path("M262 289Q276 276 290 277Q304 276 316 289Q290 292 262 289Z", ("#6a4c68", "#2c2648"))


def crag(s, rng):
    corners = [(412, 292), (432, 256), (446, 228), (520, 218), (618, 222), (660, 246), (700, 252), (700, 304),
               (540, 302)]
    edge = [point for a, b in zip(corners, corners[1:] + corners[:1]) for point in jagged(rng, a, b, 0.06)]
    s.polygon(edge, s.linear(("#8a5c68", "#43385c", "#24223e"), (0, 0), (0.5, 0.9)))
    for ledge, tone in ((240, "#d8987c"), (258, "#a87474"), (276, "#7a5868")):
        for left in range(446 - (ledge - 240) * 2 // 3, 660, 15):
            x, y = left + rng.uniform(6, 12), ledge + rng.uniform(-5, 5)
            reach, drop = rng.uniform(10, 15), rng.uniform(18, 24)
            ridge = [(x, y), (x - 2, y + drop * 0.5), (x + 1, y + drop)]
            lit = mix(tone, "#3a3254", min(0.9, max(0, x - 430) / 190))
            s.polygon(ridge + [(x - reach - 2, y + drop), (x - reach * 0.75, y + 5)], ((0, lit), (1, "#3a3254", 0.3)))
            s.polygon(ridge + [(x + reach, y + drop), (x + reach * 0.6, y + 4)], ((0, "#2c2648"), (1, "#2c2648", 0.2)))


def citadel(s, rng):
    s.glow(535, 170, 120, 100, "#ffb080", 0.25)
    crag(s, rng)
    tower(s, rng, 566, 126, 210, 7, 27)
    tower(s, rng, 540, 98, 200, 11, 38)
    tower(s, rng, 524, 122, 190, 4.5, 20)
    hall(s, rng, 500, 580, 163, 215)
    tower(s, rng, 502, 146, 215, 8.5, 28)
    tower(s, rng, 590, 160, 225, 9, 27)
    tower(s, rng, 546, 152, 215, 12)
    hall(s, rng, 468, 500, 192, 225)
    curtain(s, rng, 452, 622, 208, 240)
    tower(s, rng, 622, 198, 244, 9, 22)
    tower(s, rng, 570, 197, 244, 10)
    tower(s, rng, 522, 194, 245, 9, 22)
    curtain(s, rng, 452, 486, 204, 247)
    s.glow(469, 238, 20, 20, "#ffb040", 0.7)
    s.path("M462 247V232Q469 220 476 232V247Z", ("#ffb040", "#fff0b0"), "#4a2c40", 1.4)
    s.line("M465.5 228V236M469 226V236M472.5 228V236M462 233H476", "#4a2c40", 0.6)
    for x in (451, 487):
        tower(s, rng, x, 196, 248, 8, 22)
    for x in (545, 596):
        s.path(f"M{x - 4} 212h8v19l-4 -3.4l-4 3.4Z", RED[1:])
        s.path(f"M{x} 216l2.2 3.4l-2.2 3.4l-2.2 -3.4Z", GOLD[1])
    bridge(s)
    tower(s, rng, 290, 238, 283, 7.5, 19)
    for x in range(500, 700, 4):
        pine(s, x + rng.uniform(-2, 2), rng.uniform(250, 260) + max(0, x - 640) * 0.1,
             rng.uniform(9, 17) + max(0, x - 620) * 0.2, rng.choice(("#20243e", "#2a304c", "#383a58")))


def dragon(s, x, y, scale):
    with s.at(x, y, scale, -8):
        s.path("M2 -2L10 -17L3 -33Q-4 -25 -14 -25Q-9 -19 -14 -13Q-7 -9 -8 0Z", "#50325c")
        s.path("M6 0L-3 -16L-12 -21L-44 -27Q-34 -21 -35 -14Q-26 -15 -23 -6Q-15 -8 -10 3Z", ("#d06a60", "#5a2c50"))
        s.line("M6 0L-3 -16L-12 -21L-44 -27M-7 -18L-35 -14M-6 -17L-23 -6", "#2a1c3c", 1.2)
        s.path("M35 -8L28 -11L21 -15L24 -10Q17 -10 14 -4Q10 -1 0 -1Q-12 0 -21 7Q-31 13 -42 6L-41 3L-50 3L-45 10L-43 8"
               "Q-31 17 -19 10L-11 7L-14 12L-19 14L-12 14L-5 8L5 7L4 11L9 12L7 10L10 6Q17 3 19 -3"
               "Q21 -6 26 -5L33 -4L28 -7Z", "#2a1c3c")


def lord(s, x, y):
    """Seen from behind, looking at the citadel, his banner planted beside him."""
    steel = s.linear(("#1c1e38", "#3c3c5e", "#5c5474", "#ffd8a0"), end=(1, 0))
    with s.at(x, y):
        s.line("M25 2V-128", "#1c1428", 2)
        s.line("M25.8 0V-128", "#d89060", 0.5)
        s.path("M25 -141L28 -131L25 -126L22 -131Z", steel)
        s.path("M24 -125C8 -132 -4 -118 -22 -122Q-38 -126 -52 -118L-36 -110L-50 -98Q-34 -103 -20 -98"
               "C-4 -94 8 -104 24 -98Z",
               s.linear(("#5a1428", "#a02430", "#6e1828", "#c8362e", "#f07040"), end=(1, 0)), GOLD[1], 0.8)
        s.path("M-6 -104L-8 -116L-3 -112L1 -120L5 -113L10 -119L9 -107Q1 -107 -6 -104Z", GOLD[1:])
        s.path("M-9 -34L-11 -4L-13 1H-4L-1 -34ZM2 -34L6 -3L5 1H16L12 -4L11 -34Z", steel)
        s.path("M9 -64L19 -54L24 -60L27.6 -58L27 -54L19 -47L8 -54Z", steel)
        s.path("M3 -80H6.4L6.6 -76.6L8.2 -74L6.8 -73.4Q7.4 -68.6 3 -68Z", "#f4b484")
        s.path("M-11 -68Q-7 -71 -6.8 -77Q-6 -85 0 -85Q6 -85 6.4 -79Q3.4 -77 4.4 -73Q4 -68 1 -66Z",
               s.linear(("#24142a", "#4a2830", "#a85c38"), end=(1, 0)))
        s.path("M-6.6 -79L-7.8 -87L-3.6 -83.6L0 -89L3.6 -83.6L7.6 -87L6.6 -79.6Q0 -78 -6.6 -79Z",
               s.linear((GOLD[2], GOLD[1], GOLD[0]), end=(1, 0)))
        s.path("M4 -68Q16 -69 17 -57L7 -56ZM-4 -68Q-16 -69 -17 -57L-7 -56Z", steel)
        s.path("M-10 -66H10Q13 -40 8 -13Q-2 -8 -12 -12Q-22 -6 -31 -13Q-40 -12 -48 -20Q-20 -34 -10 -66Z",
               s.linear(("#38102a", "#6e1828", "#a82830", "#e05a38"), end=(1, 0)))
        s.path("M-5 -60Q-12 -30 -31 -13Q-17 -24 -12 -33ZM0 -58Q-2 -30 -12 -12Q-1 -22 0 -58Z"
               "M5 -56Q7 -30 1 -11Q9 -24 5 -56Z",
               "#240a20", opacity=0.55)
        s.line("M10.4 -62Q13 -40 8 -13", "#ffb070", 0.7)
        s.path("M-12 -65Q-8 -71 0 -69.4Q8 -71 12 -65L9 -60L6 -61L3 -57.6L0 -60L-4 -57.6L-6 -61L-10 -60Z",
               s.linear(("#5c5474", "#a898a8", "#ffe8c8"), end=(1, 0)))


def foreground(s, rng):
    corners = [(-5, 268), (80, 288), (140, 296), (190, 298), (200, 316), (236, 338), (330, 362)]
    edge = [point for a, b in zip(corners, corners[1:]) for point in jagged(rng, a, b, 0.05)] + corners[-1:]
    with s.at(1.2, -1):
        s.polygon(edge + [(-5, 362)], ("#f0a468", "#a86058"))
    s.polygon(edge + [(-5, 362)], ("#2c2846", NIGHT))
    for x, y in edge[12:44:2]:
        foot = (x - rng.uniform(12, 26), y + rng.uniform(26, 44))
        s.polygon(jagged(rng, (x, y + 1), foot, 0.14, 2) + [foot, (x - 13, y + 8)],
                  ((0, "#8a5a68", 0.4), (1, "#54405c", 0)))
    for _ in range(90):
        x, y = rng.choice(edge[:26])
        x, lean, tall = x + rng.uniform(-4, 3), rng.uniform(-4, 1), rng.uniform(4, 9)
        s.path(outline([(x - 0.8, y + 2), (x + lean, y + 2 - tall), (x + 0.8, y + 2)]),
               rng.choice(("#2a2644", "#2a2644", "#b07858")))
    lord(s, 150, 298)
    s.path("M440 362Q540 334 600 336T700 316V362Z", NIGHT)
    for x, y, height in ((62, 298, 98), (30, 298, 156), (-2, 300, 190), (84, 300, 52), (612, 346, 58), (640, 346, 92),
                         (684, 344, 160), (662, 356, 112), (588, 348, 36)):
        pine(s, x, y, height, ("#1e2240", NIGHT))
    for _ in range(24):
        x, y = rng.uniform(40, 660), rng.uniform(300, 350)
        s.glow(x, y, 2, 2, "#ffe08a", rng.uniform(0.4, 1))


def backdrop():
    s = Sprite(WIDTH, HEIGHT)
    for seed, layer in enumerate((sky, distance, lake, citadel, foreground)):
        layer(s, random.Random(seed))
    dragon(s, 152, 112, 0.62)
    for x, y, size in ((404, 186, 1), (416, 179, 0.8), (394, 177, 0.7), (425, 190, 0.6)):
        with s.at(x, y, size):
            s.path("M-5 -1Q-2 -3 0 0Q2 -3 5 -2Q2 -1.4 0 1.4Q-2 -1.4 -5 -1Z", "#43284a")
    s.save("title/title_backdrop")


def crest(s):
    for side in (1, -1):
        with s.at(0, 50, (side, 1)), s.at(rotate=54):
            embossed(s, symmetric("M0 -44L4 -44L4 62L0 72"),
                     s.linear(((0, WHITE), (0.5, SILVER[1]), (0.51, SILVER[2]), (1, SILVER[1])), end=(1, 0)))
            embossed(s, symmetric("M0 -60L2.2 -60L2.2 -46L0 -46"), RED[1:])
            embossed(s, symmetric("M0 -48Q8 -48 13 -44L12 -40Q6 -44 0 -41"))
            gem(s, 0, -62, 2.6, BLUE)
    embossed(s, symmetric("M0 20Q18 27 35 23Q40 82 0 106"), POLISHED_GOLD, 2, 1.6)
    s.path(symmetric("M0 24Q17 30 31.6 27.4Q35 80 0 101.6"), ("#3a64b4", "#1c3570", "#2a4c94"), OUTLINE, 0.8)
    s.path("M0 24Q17 30 31.6 27.4Q35 80 0 101.6Z", BLACK, opacity=0.25)
    embossed(s, symmetric("M0 3L6 15L13 8L16 18L25 11L21 29Q10 26 0 26"), POLISHED_GOLD)
    s.line("M-21 25Q0 19.6 21 25", GOLD[2], 0.8)
    for x, y in ((-25, 11), (-13, 8), (0, 3.4), (13, 8), (25, 11)):
        s.circle(x, y, 2, GOLD, OUTLINE, 0.7)
    gem(s, 0, 18, 2.8, RED)
    gem(s, 0, 89, 3, RED)


def logo():
    s = Sprite(280, 110)
    with s.at(140, 0):
        s.glow(0, 60, 140, 44, "#0a0820", 0.5)
        crest(s)
        name = text_path("O", -107, 79, 62) + text_path("STREVAN", 23, 74, 44)
        with s.at(0, 2.6):
            s.path(name, OUTLINE, OUTLINE, 6)
        s.line(name, OUTLINE, 6)
        with s.at(0, 1.7):
            s.path(name, "#7a3e10", "#7a3e10", 2.4)
        s.line(name, s.linear((WHITE, "#ffe9a0", "#c8802a"), (0, 38), (0, 80), absolute=True), 1.1)
        face = ((0, "#fffbe0"), (0.42, "#ffd964"), (0.56, "#d98c1e"), (0.8, "#f2b23c"), (1, "#ffe08a"))
        s.path(name, s.linear(face, (0, 38), (0, 78), absolute=True))
        s.sparkle(-119, 43, 7)
        s.sparkle(76, 45, 4.5)
    s.save("title/title_logo")


if __name__ == "__main__":
    backdrop()
    logo()
