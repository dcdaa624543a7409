"""The eight lords a player can be, and the faces of the realm's own armies after them.

Each is drawn with x from -50 to 50 and y from 0 to 100.
"""

import math

from lib.ornament import POLISHED_GOLD, gem, rim
from lib.palette import BLACK, BLUE, GOLD, GREEN, PURPLE, RED, SILVER, TEAL, WHITE, darken, lighten, mix, ramp
from lib.svg import Sprite, symmetric

SIZE = 64
LINE = "#26140c"
FAIR, ROSY, TANNED, BROWN, DARK = "#f7d2b0", "#efb896", "#dfa674", "#bd8050", "#8f5a38"
MALE_HEAD = symmetric("M0 21C12 21 18.5 28 18.5 41L17.6 56Q16.5 64 8 71Q4 73.4 0 73.4")
FEMALE_HEAD = symmetric("M0 22C12 22 17.6 29 17.6 42C17.6 54 15 62 6 69.4Q3 71.6 0 71.6")
SHOULDERS = symmetric("M0 76L11 73Q22 78 35 81Q45 85 47 97L0 97")
SLIM_SHOULDERS = symmetric("M0 78L8 76Q16 81 29 83Q39 86 41 97L0 97")


def shape(s, data, fill):
    s.path(data, fill, LINE, 0.9)


def side_lit(s, colours):
    return s.linear(colours, (0.1, 0), (0.95, 0.55))


def metal(s, colours):
    light, middle, dark = colours
    return s.linear(((0, middle), (0.28, light), (0.55, middle), (1, darken(dark, 0.15))), end=(1, 0))


def both_sides(s):
    """Runs a loop's body once as drawn and once mirrored."""
    for side in (1, -1):
        with s.at(scale=(side, 1)):
            yield side


def strands(s, data, hair):
    """Combed lines: light on the lit side of the head, dark on the other."""
    for side in both_sides(s):
        s.line(data, hair[2] if side > 0 else hair[0], 0.7, opacity=0.75)


def neck(s, skin, half_width):
    shape(s, symmetric(f"M0 60L{half_width} 60L{half_width} 74Q{half_width + 1} 79 {half_width + 8} 81Q10 93 0 94"),
          skin)
    s.path(f"M-{half_width} 62V69Q0 80 {half_width} 76V62Z", "#5a1e10", opacity=0.33)


def eye(s, side, skin, iris, female):
    s.glow(8, 45, 7.5, 4.6, "#7a3050" if female else "#5a2010", 0.34)
    lid = "M3.7 47.2Q6 42.6 10 43.7Q12.2 44.4 13.2 46" if female else "M3.8 46.8Q6 43.4 9.6 44Q11.8 44.6 12.8 46.4"
    s.path(lid + "Q9 50 3.8 47.2Z", "#fdf6ee")
    s.circle(8.1, 46.1, 2.25, (darken(iris, 0.5), lighten(iris, 0.2)), darken(iris, 0.6), 0.35)
    s.circle(8.1, 46.1, 1.05, "#120806")
    s.circle(8.1 - side * 0.8, 45.4, 0.6, WHITE)
    s.line(lid + ("L14.6 44.8" if female else ""), LINE, 1.25 if female else 1.05)
    s.line("M5.5 48.7Q9 49.8 12.3 47.6", darken(skin, 0.4), 0.45)


def face(s, skin, iris, brows, female=False, frown=0.0):
    shadow = mix(skin, "#6a2414", 0.5)
    for _ in both_sides(s):
        shape(s, "M17 45Q21.6 41 21.4 47Q21 54 16.5 56Z", mix(skin, shadow, 0.3))
    shape(s, FEMALE_HEAD if female else MALE_HEAD,
          s.radial((lighten(skin, 0.3), skin, mix(skin, shadow, 0.55)), -6, 43, 36))
    cheek = "M12 27Q18 33 17.2 44Q17 60 5.6 69.2Q14 58 14 50Q15.5 38 12 27Z" if female else (
        "M12 26Q18.5 31 18 42L17.2 56Q16 64 7.6 70.8Q12.5 63 11.5 56Q15 52 14.6 46Q15.5 36 12 26Z")
    s.path(cheek, shadow, opacity=0.35)
    for side in both_sides(s):
        s.glow(10.5, 55, 6, 4.4, "#e2483c", 0.32 if female else 0.2)
        eye(s, side, skin, iris, female)
        inner = 41 + frown
        s.path(f"M3.2 {inner}Q10 37 14.8 41.2Q10 39 3.4 {inner + 1.2}Z" if female else
               f"M2.6 {inner - 1}L10.6 38.2Q13.6 39 15.4 42L10.6 40.8L2.8 {inner + 1.7}Z", brows, darken(brows, 0.4),
               0.3)
    wing = 2.7 if female else 3.9
    s.path(f"M1.6 45Q1.8 51 {wing + 0.4} 55Q2.5 58 -1 57.4Q2.6 55 1 51Z", shadow, opacity=0.55)
    s.line(f"M-{wing} 55.4Q-2 56.2 0 57Q2 56.2 {wing} 55.4", darken(shadow, 0.3), 0.75)
    s.glow(-0.6, 52.5, 1.6, 3.4, WHITE, 0.4)


def lips(s, colour):
    s.path("M-5.6 61.6Q-2 59.4 0 60.5Q2 59.4 5.6 61.4Q3.4 65.6 0 65.5Q-3.4 65.6 -5.6 61.6Z",
           (darken(colour, 0.2), colour))
    s.line("M-6 61.4Q0 63.6 6.1 61.1", darken(colour, 0.6), 0.65)
    s.ellipse(-0.8, 63.8, 1.7, 0.5, WHITE, opacity=0.45)


def mouth(s, skin, smile=1.0):
    s.path("M-6 62.4Q0 60.4 6 62.4Q4.5 66 0 66Q-4.5 66 -6 62.4Z", mix(skin, "#a83c34", 0.42))
    s.line(f"M-6 62.4Q0 {62.4 + 2 * smile} 6 {62.4 - smile * 0.6}", "#4a1c12", 0.9)


def beard(s, hair, outer):
    """`outer` runs from below the ear to the beard's tip."""
    data = symmetric(f"M0 59Q7 58 9.5 60Q15 58 16.4 47L18.8 46{outer}")
    s.path(data, side_lit(s, hair), darken(hair[2], 0.4), 0.7)


def moustache(s, hair, tip):
    s.path(symmetric(f"M0 58Q3 56.6 6 58{tip}Q4 62.4 0 60.4"), hair, darken(hair[2], 0.4), 0.6)


def fur(s, colours):
    for _ in both_sides(s):
        shape(s, "M10 71Q20 68 27 72L32 71L33 75L40 76L39 80L45 83L42 86L45 91L38 90L37 95L31 92L27 97L22 93L15 97"
                 "L12 92L5 93Q8 82 10 71Z", colours)
        s.line("M17 77L20 84M25 78L29 85M33 81L36 86M13 84L15 90M22 87L24 91", colours[2], 0.8)


def pauldrons(s, colours, trim):
    for _ in both_sides(s):
        shape(s, "M27 97Q27 84 40 86Q47 89 47 97Z", colours[1:])
        shape(s, "M19 80Q32 71 43 82Q46 86 46 91Q33 86 23 94Q19 88 19 80Z", colours)
        s.line("M23.4 92.4Q33 84.6 45 89.4", trim, 1.6)
        s.circle(26, 83, 1.3, trim, LINE, 0.5)


def young_king(s):
    hair = ("#a86c34", "#6e401c", "#3e220e")
    shape(s, symmetric("M0 15C18 15 25 26 24 42Q24 54 28 62Q24 62 23 61Q24 67 19 70L0 70"), side_lit(s, hair))
    strands(s, "M21 38Q21 52 24 59M19 56Q21 62 19 67", hair)
    shape(s, SHOULDERS, RED)
    neck(s, ROSY, 9.5)
    shape(s, symmetric("M0 83L12 78L14 97L0 97"), BLUE[1:])
    for _ in both_sides(s):
        shape(s, "M10 72Q26 74 39 83Q40 91 30 94Q18 96 9 90Q7 80 10 72Z", (WHITE, "#efe6d6", "#bfb3a0"))
        for x, y in ((16, 80), (25, 82), (32, 87), (18, 89)):
            s.path(f"M{x} {y - 2}q2 4 0 4.4q-2 -0.4 0 -4.4Z", LINE)
    s.line("M-9 86Q0 95 9 86", GOLD[1], 1.8)
    gem(s, 0, 91, 2.8, RED)
    face(s, ROSY, "#3f7fc0", hair[2], frown=0.4)
    beard(s, hair, "Q20 62 13 70Q7 77.5 0 77.5")
    strands(s, "M14 61L12 67M9 66L7.5 72M3.5 69L3 74", hair)
    mouth(s, ROSY)
    moustache(s, hair, "Q9 59.6 9.6 63.6")
    for _ in both_sides(s):
        shape(s, "M1 27Q8 36 15 35Q17 40 18 47Q23 38 20 26Z", hair)
    shape(s, symmetric("M0 5L5 17L12 8L15 19L23.5 11L20.5 30Q10 26.6 0 26.6"), metal(s, GOLD))
    shape(s, symmetric("M0 23Q11 23 21.2 26L20.5 31.6Q10 28.6 0 28.6"), POLISHED_GOLD)
    for x, y in ((-23.5, 11), (-12, 8), (12, 8), (23.5, 11)):
        s.circle(x, y, 1.7, GOLD, LINE, 0.6)
    gem(s, 0, 19.5, 2.8, RED)
    for x in (-12, 12):
        gem(s, x, 22, 1.6, BLUE)


def fair_queen(s):
    hair = ("#fff0ae", "#e9b84e", "#a8701e")
    shape(s, symmetric("M0 15C20 15 26 30 25 46Q25 56 30 66Q35 78 28 88L0 88"),
          (hair[1], hair[2], darken(hair[2], 0.4)))
    shape(s, SLIM_SHOULDERS, BLUE)
    neck(s, FAIR, 6.8)
    s.line("M-15 81Q-10 94 0 94.4Q10 94 15 81", GOLD[1], 1.8)
    for i in range(-4, 5):
        s.circle(i * 1.9, 83 - i * i * 0.36, 1.1, WHITE, "#a89078", 0.3)
    gem(s, 0, 86.4, 1.9, BLUE)
    face(s, FAIR, "#3a8ad0", "#9a6a28", female=True, frown=-0.6)
    lips(s, "#d8505a")
    for side in both_sides(s):
        shape(s, "M0 17C14 15 24 24 23.5 42Q23 54 27 63Q31 73 26 81Q23 87 26 94Q15 90 17 78Q20 69 17 60Q15.5 54 16.6 45"
                 "C13 37 4 36 0 27Z", hair if side < 0 else (hair[0], hair[1], hair[2], hair[2]))
    strands(s, "M3 25Q8 32 16 37Q21 44 20 55Q25 68 22 77Q19 84 22 89M8 22Q19 28 21.5 40M24 62Q28 72 24 79", hair)
    shape(s, symmetric("M0 6Q3 13 5 16L9 11.6L11.6 18.6L17 16L19.4 26.6Q10 21.6 0 22.6"), metal(s, SILVER))
    gem(s, 0, 17, 2.3, BLUE)
    for x, y in ((-17, 15.4), (-9, 11), (9, 11), (17, 15.4)):
        s.circle(x, y, 1.4, WHITE, LINE, 0.5)


def old_king(s):
    hair = (WHITE, "#dcdde2", "#9298a8")
    shape(s, SHOULDERS, PURPLE)
    for _ in both_sides(s):
        shape(s, "M12 76L31 58Q34 72 28 82L18 97H8Z", PURPLE[1:])
        s.line("M30.4 60Q33 72 27.4 81.6L18 96", GOLD[1], 2)
    shape(s, symmetric("M0 18C18 18 24 28 23.5 44Q24 58 27 70L22 68L21 76L0 76"), side_lit(s, hair))
    strands(s, "M21 36Q21 54 24 66", hair)
    face(s, ROSY, "#6a8a98", "#f2f2f4", frown=0.8)
    for _ in both_sides(s):
        s.line("M0 35.4Q5 34.4 10 35.4M5.6 50.6Q9 52.4 13 50M14 47L16 48.4M5 54.6L7.6 58", "#a86448", 0.55)
        s.path("M2.6 41.6Q9 35 18.4 41.4L15.6 41.4L16.6 43.6Q9 40 3 43.4Z", hair[:2], hair[2], 0.5)
    beard(s, hair, "Q22 62 18 74L15.6 73Q15 83 10 88L8.6 85Q6 93 0 96")
    strands(s, "M16 60Q17 67 14.5 72M11 68Q12 77 9 83M5 70Q6 82 2.6 90", hair)
    mouth(s, ROSY, 0)
    moustache(s, hair, "Q12 60 14.6 70Q9 68 6.4 63")
    shape(s, symmetric("M0 7C12 6 20 12 19 26L0 26"), side_lit(s, RED))
    shape(s, symmetric("M0 5L4.6 11L2.4 16Q6 23 10 17L9 14L13 10.6L15.6 15L14.6 18Q18 22 20 17L23.6 13"
                       "L21 32Q10 29.6 0 29.6"), metal(s, GOLD))
    shape(s, symmetric("M0 25Q11 25 21.6 27L21 32.6Q10 30.6 0 30.6"), POLISHED_GOLD)
    for x, colours in ((-13, GREEN), (0, PURPLE), (13, GREEN)):
        gem(s, x, 27.6 + abs(x) * 0.07, 1.9, colours)


def braid(s, x, y, drift, links, hair, size=1.0):
    for i in reversed(range(links)):
        with s.at(x + drift * i, y + 4 * size * i, size * (1 - i * 0.035), 32 if i % 2 else -32):
            s.ellipse(0, 0, 3.4, 4.6, hair, LINE, 0.7)


def ranger(s):
    hair = ("#ff9a4a", "#d2521c", "#862a10")
    cloth = ("#6aa04a", "#38692f", "#1b3a1e")
    for x, angle in ((31, 14), (36, 22), (26, 7)):
        with s.at(x, 86, rotate=angle):
            s.line("M0 0V-30", "#c89a5a", 1.2)
            shape(s, "M0 -19L-3 -23V-32L0 -29L3 -32V-23Z", ("#fff6e0", "#d8c8a8"))
    shape(s, SLIM_SHOULDERS, cloth[1:])
    shape(s, symmetric("M0 6C12 10 27 22 29 46Q32 68 24 78Q12 88 0 90"), side_lit(s, cloth))
    shape(s, symmetric("M0 16C14 19 23 30 23.6 48Q25 68 0 86"), "#13240f")
    shape(s, symmetric("M0 62L7 62L7 76L0 86"), mix(FAIR, "#6a2414", 0.25))
    face(s, FAIR, "#3f9a48", hair[2], female=True, frown=0.7)
    for _ in both_sides(s):
        for x, y in ((6, 52), (8.6, 53.4), (11, 52), (12.6, 54), (10, 55.4)):
            s.circle(x, y, 0.42, "#b8643a")
    lips(s, "#d2685a")
    shape(s, "M6 19Q21 25 21.4 44Q21 52 17 57Q18 40 6 28Z", hair[1:])
    shape(s, "M8 20C-8 14 -22 28 -22 46Q-22 56 -17 63Q-17 50 -15 41Q-8 39 -4 35L-5.6 39Q6 34 8 20Z", hair)
    s.line("M3 23Q-4 32 -14 37M-3 22Q-16 28 -19 46", hair[0], 0.7)
    for _ in both_sides(s):
        s.line("M0 14.6C14 18 24.4 29 25 48Q26 69 0 87", GOLD[1], 1)
    braid(s, -18.4, 63, -0.5, 8, hair)
    gem(s, 0, 88, 2.8, GREEN)


def knight(s):
    hair = ("#54464a", "#2c2226", "#161012")
    shape(s, "M-3 16C-6 2 16 1 28 10Q38 18 37 36L33 30L31 38Q28 20 16 16Z", RED)
    s.line("M2 9Q20 4 32 24M8 12Q22 12 28 25", RED[0], 0.7)
    shape(s, SHOULDERS, BLUE[1:])
    shape(s, symmetric("M0 30L22 30L24 66Q22 80 0 84"), side_lit(s, ("#a4aebb", "#6d7886", "#39404c")))
    for y in range(48, 80, 3):
        reach = 7 if y < 70 else 5
        s.line(f"M{-reach * 3} {y}" + "q1.5 2.6 3 0" * reach * 2, "#2c323c", 0.5)
    shape(s, symmetric("M0 80Q12 79 19 73L22 82Q12 90 0 91"), metal(s, SILVER))
    s.line("M-21 82Q-12 89 0 90.4Q12 89 21 82", GOLD[1], 1.4)
    pauldrons(s, SILVER, GOLD[1])
    face(s, TANNED, "#6a4a28", hair[1], frown=1.6)
    s.path(symmetric("M0 59Q12 58 17.3 52Q17 64 8 70.6Q4 73 0 73"), hair[1], opacity=0.2)
    s.line("M-12.6 50.6L-9.6 58.4M-12.6 54.4L-10 53.2", "#a04a38", 0.8)
    mouth(s, TANNED, 0)
    moustache(s, hair, "Q11 61 14.4 57.6Q14 63.6 8 62.6")
    s.path("M-2.4 67H2.4L0 72.6Z", hair[1])
    shape(s, symmetric("M0 10C13 12 23 22 23 38L23.4 56L17 65L16.4 38Q9 35 2.2 38.6L2 49L0 51"), metal(s, SILVER))
    shape(s, symmetric("M0 32Q12 28 23 33.4L23.2 38Q12 33 0 37.6"), POLISHED_GOLD)
    shape(s, symmetric("M0 8.6L2 11L2 31.4L0 32"), metal(s, GOLD))
    for x, y in ((-20, 44), (-20, 53), (20, 44), (20, 53)):
        s.circle(x, y, 0.9, GOLD[1], LINE, 0.4)


def sun_queen(s):
    hair = ("#54404a", "#281c24", "#120c12")
    for i in range(-6, 7):
        with s.at(0, 42, rotate=i * 15):
            s.path(f"M-3.4 -22L0 {-33 if i % 2 else -38}L3.4 -22Z", GOLD, LINE, 0.6)
    shape(s, symmetric("M0 15C19 15 25 28 25 44L26 80L0 80"), hair[1:])
    shape(s, SLIM_SHOULDERS, (WHITE, "#d8ccb0"))
    neck(s, DARK, 6.8)
    shape(s, symmetric("M0 81Q6 80.6 8 76L22 82Q16 96 0 96.4"), POLISHED_GOLD)
    s.line("M-14 81.4Q-9 89 0 89Q9 89 14 81.4", TEAL[1], 3)
    s.line("M-18.4 83Q-12 93.4 0 93.4Q12 93.4 18.4 83", RED[1], 1.1, stroke_dasharray="0.4 2.2")
    face(s, DARK, "#b07a24", hair[2], female=True)
    lips(s, "#a83440")
    for _ in both_sides(s):
        braid(s, 23.4, 42, 0.65, 14, hair, 0.8)
        shape(s, "M0 17C14 16 23 24 23 44L17.4 47C16 36 8 32 0 29Z", hair)
        s.rect(29, 82, 5.4, 3, GOLD, LINE, 0.5, 1)
        s.circle(19, 60, 4.2, None, LINE, 2.3)
        s.circle(19, 60, 4.2, None, GOLD[:2], 1.4)
        s.line("M3 25Q15 25 20 36M4 21Q16 20 21 31", hair[0], 0.7)
    shape(s, symmetric("M0 29Q10 27 21 31.6L21.6 35.4Q10 30.6 0 35.4"), POLISHED_GOLD)
    gem(s, 0, 31.6, 2.6, TEAL)


def northern_jarl(s):
    hair = ("#f4a64e", "#c4661e", "#7c3610")
    shape(s, SHOULDERS, ramp("#5a3a24"))
    fur(s, ("#c9c2b8", "#8a8178", "#4e4640"))
    shape(s, symmetric("M0 24L22 30Q23 48 28 60L24 59L26 70L0 72"), side_lit(s, hair))
    face(s, ROSY, "#58a8d0", hair[1], frown=2)
    s.line("M-16 51L-7 52.6M-15 54.4L-8.6 55.4", BLUE[1], 1.3, opacity=0.8)
    s.line("M-6 35L18 50", LINE, 1.3)
    shape(s, "M3 43.4Q8 41.6 13.6 44Q13.6 51.6 8.4 51.6Q3 51 3 43.4Z", ("#4a3428", "#1e130e"))
    for x in (-7, 7):
        braid(s, x, 78, 0, 5, hair, 0.95)
        s.rect(x - 3.4, 87, 6.8, 3, GOLD, LINE, 0.5, 1)
    beard(s, hair, "Q23 60 19 70L17 68Q16 77 9 80L5 78L0 82")
    strands(s, "M17 57Q18 63 16 67M12 67L10 75M4.6 70L4 76", hair)
    shape(s, "M-6 62Q0 61 6 61.4Q5 67.4 0 67.4Q-5 67.4 -6 62Z", "#5a1a14")
    s.path("M-5.2 62H5.2L4.4 64.6H-4.4Z", "#fdf6ee")
    moustache(s, hair, "Q12 59 13 69Q9 66 7 62.4")
    for _ in both_sides(s):
        shape(s, "M17 21Q31 22 31 6Q40 16 35 26Q31 33 20 33Z", ("#fffaf0", "#e4d2a8", "#a88a58"))
        s.line("M26 20Q29 25 28.6 30.4M30 15.6Q34 18 35.6 22", "#a88a58", 0.7)
    shape(s, symmetric("M0 11C13 11 21 20 21.6 34L0 34"), metal(s, ("#d8dee6", "#8792a0", "#454d5a")))
    bronze = metal(s, ("#ffd9a0", "#c98a40", "#7a4a1c"))
    shape(s, symmetric("M0 9L2.8 11L2.8 30L0 30"), bronze)
    shape(s, symmetric("M0 29Q12 28.6 22 30.4L22.4 36.6Q12 34.6 3 36L0 40"), bronze)
    for x in range(-18, 19, 6):
        s.circle(x, 32.4 + abs(x) * 0.04, 0.9, GOLD[0], LINE, 0.4)


def desert_prince(s):
    hair = ("#4a3c44", "#241a20", "#100a0e")
    silk = (WHITE, "#f0e6d0", "#b8a688")
    shape(s, "M14 34Q28 40 27 60Q28 74 34 84L16 80Z", silk[1:])
    shape(s, SHOULDERS, TEAL[1:])
    neck(s, BROWN, 9)
    for _ in both_sides(s):
        shape(s, "M9.4 71L15 74L10 97H0V88Q8 82 9.4 71Z", POLISHED_GOLD)
        s.line("M21 83q5 0 4 5q-4 3 -5 -1M31 87q5 0 4 5q-4 3 -5 -1M19 93h6", GOLD[1], 0.8)
    face(s, BROWN, "#4a2a14", hair[2], frown=0.5)
    s.path(symmetric("M0 67.4Q3 67 4 69Q14 66 16.6 47L18.6 46Q19.6 63 11 72Q6 77 0 84"), side_lit(s, hair), LINE, 0.6)
    mouth(s, BROWN, 1.3)
    moustache(s, hair, "Q10 61 12.4 58Q12 62.6 7 61.8")
    s.circle(-20, 57, 2.6, None, GOLD[1], 1.1)
    shape(s, symmetric("M0 9C16 8 27 16 26 30Q26 39 19 43Q12 34 0 32"), side_lit(s, silk))
    shape(s, "M-19 43Q-27 38 -25.6 29Q-4 24 14 11Q21 14 24 20Q8 32 -6 34Q-14 36 -19 43Z", side_lit(s, silk))
    s.line("M-23 35Q2 28 19 15.6M-23 23Q-10 20 3 11M8 31Q18 30 25 26M15 36Q21 35 25 32", silk[2], 0.8)
    shape(s, "M0 24C-7 16 -4 6 9 4.6Q4 8 5 11Q2 16 0 24Z", TEAL)
    gem(s, 0, 26, 3.4, RED)


# Portraits 2, 4 and 6 must be women: the game chooses its words by the number.
LORDS = ((young_king, "#2f62a6"), (fair_queen, "#a8425e"), (old_king, "#a8782e"), (ranger, "#b89a48"),
         (knight, "#39785a"), (sun_queen, "#6c3c9a"), (northern_jarl, "#3c86a8"), (desert_prince, "#b4522a"))


def outlaw(s):
    hood = ("#7a6c58", "#4a4034", "#221c16")
    leather = ("#9a6a3e", "#6a4424", "#382210")
    with s.at(-33, 88, rotate=-18):  # a knife in the baldric
        s.path("M-1.6 0V-34L0 -40L1.6 -34V0Z", metal(s, SILVER), LINE, 0.6)
        s.rect(-5, -1, 10, 3, GOLD, LINE, 0.5, 1)
        s.rect(-1.5, 2, 3, 8, "#4a2a14", LINE, 0.5)
    shape(s, SHOULDERS, leather)
    shape(s, symmetric("M0 4C15 7 28 20 30 46Q33 68 25 79Q12 89 0 90"), side_lit(s, hood))
    shape(s, symmetric("M0 15C14 17 23 29 23.6 47Q25 66 0 84"), "#14100c")
    s.line("M-27 60Q-31 70 -25 78M26 56Q30 68 24 79M-20 20Q-26 30 -28 44", hood[2], 0.8)
    shape(s, symmetric("M0 62L8 62L8 76L0 86"), mix(TANNED, "#6a2414", 0.3))
    face(s, TANNED, "#7a5a2a", "#2a1a10", frown=2.4)
    s.line("M9.5 35.6L13.2 53.6", "#8a3a2a", 1.1)
    s.line("M10.4 39L12.6 38.4M11.2 44.6L13.4 44M12 50L14 49.6", "#8a3a2a", 0.6)
    cloth = ("#b84a34", "#7c2418", "#3e0e08")
    shape(s, symmetric("M0 51.4Q9 51.4 15 49L18.4 51.4Q19.6 64 13 72Q6 78.6 0 79"), side_lit(s, cloth))
    s.line("M-14 56Q0 60 14 56M-12 63Q0 67 12 63M-8 70Q0 73 8 70", cloth[2], 0.7)
    s.line("M-15.6 51.6Q0 54.6 15.6 51.6", cloth[0], 0.9, opacity=0.7)
    shape(s, "M13 70Q22 74 26 84L21 86Q19 79 11 75Z", cloth[1:])
    for _ in both_sides(s):
        s.line("M0 4.6C15 7.6 27.6 20 29.4 46Q32.4 67.6 24.6 78.6", hood[0], 0.6, opacity=0.5)
    s.line("M-24 80L20 97", "#2a180c", 3.4)
    s.line("M-24 80L20 97", "#6a4424", 2)
    s.rect(-6, 85.6, 6, 5, GOLD, LINE, 0.6, 1)


def garrison_sergeant(s):
    iron = ("#d6dbe2", "#858e9a", "#3a4048")
    with s.at(34, 104, rotate=4):
        s.line("M0 0V-84", LINE, 3)
        s.line("M0 0V-84", "#a8783e", 1.8)
        s.path("M0 -98L4 -86L1.4 -82H-1.4L-4 -86Z", metal(s, SILVER), LINE, 0.6)
        s.rect(-2.6, -83, 5.2, 3, iron[1], LINE, 0.5)
    shape(s, SHOULDERS, side_lit(s, iron))
    for y in range(80, 97, 3):
        s.line(f"M-44 {y}" + "q1.5 2.6 3 0" * 29, "#2c323c", 0.5, opacity=0.7)
    shape(s, symmetric("M0 80L13 77L15 97L0 97"), side_lit(s, RED))
    s.line("M-13 77L-15 97M13 77L15 97", GOLD[1], 1.4)
    s.path("M-5 86H5V95H-5Z", GOLD[1:], LINE, 0.6)
    s.path("M-5 86V84H-3V86M-1 86V84H1V86M3 86V84H5V86", None, LINE, 0.6)
    shape(s, symmetric("M0 29L22 31L24 64Q22 78 0 82"), side_lit(s, iron))
    for y in range(36, 80, 3):
        reach = 7 if y < 68 else 5
        s.line(f"M{-reach * 3} {y}" + "q1.5 2.6 3 0" * reach * 2, "#2c323c", 0.5)
    face(s, ROSY, "#5a7a98", "#5a3a20", frown=1.2)
    s.path(symmetric("M0 58Q10 58 16 52Q16 63 8 69Q4 72 0 72"), "#5a3a20", opacity=0.18)
    mouth(s, ROSY, -0.3)
    moustache(s, ("#a07040", "#6a4424", "#3a2210"), "Q12 60 13.6 64Q10 63 7 61")
    s.glow(0, 37, 20, 5, BLACK, 0.45)
    shape(s, symmetric("M0 9C13 9 20.4 18 20.4 32L0 32"), metal(s, iron))
    s.line("M0 9.4V31", iron[0], 1, opacity=0.8)
    shape(s, "M-34 35Q-20 27 0 27Q20 27 34 35Q37 38 32 39.6Q18 33.4 0 33.4Q-18 33.4 -32 39.6Q-37 38 -34 35Z",
          metal(s, iron))
    s.line("M-32 34.6Q-18 28.4 0 28.4Q18 28.4 32 34.6", iron[0], 0.6, opacity=0.8)
    for x in (-16, -8, 8, 16):
        s.circle(x, 30.6 - abs(x) * 0.06, 0.9, iron[0], LINE, 0.4)


def dark_knight(s):
    steel = ("#8a8498", "#3a3646", "#121018")
    cape = ("#a8283a", "#6a1020", "#30060e")
    shape(s, symmetric("M0 70Q20 70 34 78Q46 86 48 97L0 97"), cape)
    shape(s, symmetric("M0 74L14 72Q22 78 30 82Q38 88 40 97L0 97"), metal(s, steel))
    pauldrons(s, steel, cape[0])
    for _ in both_sides(s):
        shape(s, "M34 82L44 72L41 85Z", steel[:2])
    s.line("M-12 86Q0 92 12 86", cape[0], 1.4)
    gem(s, 0, 89, 2.4, RED)
    for _ in both_sides(s):
        shape(s, "M19 24Q30 20 36 6Q44 20 36 30Q31 35 22 35Z", ("#d8d0c0", "#8a8070", "#3a3430"))
        s.line("M27 25Q32 20 35 12", "#3a3430", 0.7)
    shape(s, symmetric("M0 8C16 8 25 19 25 38L24.4 62Q22 73 0 78"), metal(s, steel))
    shape(s, symmetric("M0 38Q10 36 19 39L19.4 46Q10 43.4 0 45.6"), "#06040a")
    for _ in both_sides(s):
        s.glow(8.4, 42, 6, 3.4, "#ff3a20", 0.9)
        s.ellipse(8.4, 42, 3, 1.2, "#ffd0a0")
    s.line("M0 8.6V77", steel[0], 1.2, opacity=0.7)
    shape(s, symmetric("M0 36Q11 33 22 36.6L22 39.6Q11 36.6 0 39"), POLISHED_GOLD)
    for _ in both_sides(s):
        for y in (52, 57, 62):
            s.path(f"M6 {y}L14 {y - 1}L14 {y + 1}L6 {y + 1.6}Z", "#06040a")
    s.line("M-20 22Q-15 13 -5 11", WHITE, 1.1, opacity=0.45)
    gem(s, 0, 30, 2.6, RED)


def dragon_head(s):
    hide = ("#f07048", "#b83020", "#5a1010")
    belly = ("#fff0c0", "#f0c070", "#b07830")
    horn = ("#fffaf0", "#e0cca0", "#8a7048")
    s.glow(-34, 50, 10, 12, "#ffb040", 0.35)
    shape(s, "M2 97Q2 80 12 68Q24 56 38 60Q48 68 48 97Z", side_lit(s, hide))
    shape(s, "M2 97Q3 82 12 70L21 75Q15 84 15 97Z", belly)
    for y in (78, 84, 90):
        s.line(f"M{4 + (97 - y) * 0.2} {y}L{16 - (97 - y) * 0.1} {y + 2}", belly[2], 0.6)
    for x, y in ((28, 56), (34, 63), (38, 73), (40, 85)):
        shape(s, f"M{x - 4} {y}L{x + 5} {y - 7}L{x + 3} {y + 3}Z", hide[1:])
    shape(s, "M16 28Q28 12 46 6Q36 18 24 34Z", horn)
    shape(s, "M6 22Q12 8 26 2Q20 14 14 28Z", horn)
    s.line("M18 27Q28 15 42 8M8 21Q14 10 24 4", horn[2], 0.6)
    shape(s, "M-32 56Q-12 55 14 56L14 63Q-10 63 -30 61Z", "#4a0a08")
    for x in range(-28, 12, 6):
        s.path(f"M{x} 55.4L{x + 1.6} 60L{x + 3.2} 55.6Z", WHITE, LINE, 0.4)
        s.path(f"M{x + 2} 62L{x + 3.4} 58.4L{x + 5} 62Z", WHITE, LINE, 0.4)
    shape(s, "M-30 60Q-14 64 2 62Q12 63 19 58Q18 70 8 73Q-10 74 -24 67Q-31 64 -30 60Z", side_lit(s, hide))
    shape(s, "M-24 66Q-8 72 8 70Q14 69 17 65Q14 72 6 74Q-10 74 -24 67Z", belly[1:])
    shape(s, "M22 30Q12 20 -4 25Q-16 29 -28 39Q-38 45 -40 51Q-40 57 -31 56L-8 54Q6 56 16 57Q28 52 22 30Z",
          s.radial((lighten(hide[0], 0.2), hide[1], hide[2]), -10, 30, 46))
    for x, y in ((-20, 42), (-12, 38), (-4, 34), (-14, 46), (-6, 44), (4, 42), (10, 48), (2, 50), (-24, 48)):
        s.path(f"M{x - 2.6} {y}Q{x} {y + 2.6} {x + 2.6} {y}", None, hide[2], 0.5, opacity=0.6)
    shape(s, "M18 46L30 40L26 48L34 50L24 54L28 60L18 56Z", hide[1:])
    s.path("M-37 47.4Q-34 45 -32 47.6Q-34 49.6 -37 47.4Z", "#2a0606")
    s.glow(-36, 42, 5, 4, "#b0a090", 0.5)
    s.glow(-40, 36, 4, 3, "#b0a090", 0.35)
    shape(s, "M-6 31Q2 26 12 30L10 34Q2 31 -4 35Z", hide[2:] + ("#2a0606",))
    s.glow(3, 36.6, 6, 4, "#ffc020", 0.6)
    s.path("M-3 37Q3 32.6 9 36.4Q3 40 -3 37Z", ("#fff8a0", "#ffc020", "#e07010"), LINE, 0.6)
    s.path("M2.4 34.2Q3.6 36.6 2.4 39.2Q1.4 36.6 2.4 34.2Z", "#1a0604")
    s.line("M-28 40Q-14 30 -2 26", WHITE, 1, opacity=0.4)


def pegasus_head(s):
    coat = (WHITE, "#eeeef6", "#a8b0d0")
    mane = ("#fff6c0", "#f0c050", "#b07820")
    feather = (WHITE, "#dce8f8", "#90a8d0")
    for share, colours in ((1, feather), (0.58, (WHITE, feather[1]))):
        for angle in range(-6, 51, 8):
            reach = min(60, 20 / math.sin(math.radians(angle)) if angle > 0 else 60) * share
            with s.at(25, 66, rotate=angle):
                shape(s, f"M-6 0C-6 -{reach * 0.5} -4 -{reach * 0.9} 0 -{reach}C5 -{reach * 0.9} 6 -{reach * 0.5} 6 0Z",
                      side_lit(s, colours))
                s.line(f"M0 -3V-{reach - 5}", feather[2], 0.5)
    shape(s, "M-8 97Q-6 78 -2 66Q8 50 26 52Q38 60 40 97Z", side_lit(s, coat))
    shape(s, "M8 22Q20 22 24 32Q32 36 30 44Q38 50 35 58Q43 64 39 72Q46 80 42 88L44 97L34 97Q34 80 28 66Q22 54 18 44"
             "Q14 32 8 26Z", side_lit(s, mane))
    s.line("M14 26Q24 34 25 44Q31 54 31 62M22 44Q30 56 34 72Q38 82 38 94", mane[2], 0.7)
    shape(s, "M10 24Q-2 20 -10 29Q-18 42 -28 58Q-33 67 -26 71.6Q-19 74 -12 70Q-4 64 4 61Q14 57 20 46Q24 33 10 24Z",
          s.radial((WHITE, coat[1], coat[2]), -8, 32, 46))
    shape(s, "M1 24L4 9L10 22Z", coat)
    s.path("M3 21L4.6 13L7.4 21Z", "#e8b0b8")
    shape(s, "M9 25L14 11L17 26Z", coat[1:])
    shape(s, "M4 22Q-6 24 -8 34Q-2 28 4 30Q2 26 8 26Z", side_lit(s, mane))
    s.path("M-30 64Q-27 61 -24 63.6Q-27 66 -30 64Z", "#6a6a80")
    s.line("M-27 70Q-21 70.6 -16 68.6", "#7a7a98", 0.7)
    s.path("M-10 37Q-4 33.4 1 36.6Q-4 40.6 -10 37Z", "#2a1a30", LINE, 0.5)
    s.circle(-5, 36.4, 1.2, "#6a4aa0")
    s.circle(-6, 35.6, 0.7, WHITE)
    s.line("M-11 35Q-5 30.6 2 34.4", LINE, 0.8)
    s.line("M-22 50Q-14 40 -6 28", WHITE, 1.2, opacity=0.6)
    s.line("M6 56Q14 52 18 44", coat[2], 0.8)
    s.sparkle(-16, 16, 3.2, GOLD[0])


# Outlaws, garrisons, the dark knight's men, dragons and pegasi: the realm numbers them from 101 in this order.
FOES = ((outlaw, "#5c5a3c"), (garrison_sergeant, "#56606e"), (dark_knight, "#4a2434"), (dragon_head, "#6e2e16"),
        (pegasus_head, "#6a7ab8"))


def portrait(draw, ground):
    sprite = Sprite(SIZE, SIZE)
    sprite.inset(1.5, sprite.radial((lighten(ground, 0.4), ground, darken(ground, 0.6)), 27, 24, 50), radius=4)
    for i in range(12):
        ends = [(32 + 30 * math.sin(a), 30 + 28 * math.cos(a)) for a in (i * math.pi / 6, (i + 0.5) * math.pi / 6)]
        sprite.polygon([(32, 30), *ends], sprite.radial(((0, WHITE, 0.3), (1, WHITE, 0)), 32, 30, 29))
    sprite.glow(35, 40, 26, 23, BLACK, 0.3)
    with sprite.at(SIZE / 2, 0.4, SIZE / 100):
        draw(sprite)
    rim(sprite)
    return sprite


if __name__ == "__main__":
    for number, lord in enumerate(LORDS, 1):
        portrait(*lord).save(f"portraits/junzhu{number}")
    for number, foe in enumerate(FOES, 101):
        portrait(*foe).save(f"portraits/junzhu{number}")
