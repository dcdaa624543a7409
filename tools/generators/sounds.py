"""The sound effects."""

import random

from lib.audio.instruments import bell, drum, harp, horn, tabor
from lib.audio.synth import Track, glide, hiss, pitch_of, shaped, tone, trembling

THROAT = (1, 0.7, 0.8, 0.55, 0.4, 0.3, 0.2, 0.14, 0.1)
BEAK = (1, 0.45, 0.2, 0.08)


def run(track, instrument, notes, start, step, gain=1.0):
    for index, name in enumerate(notes.split()):
        track.play(start + index * step, instrument(pitch_of(name), step), gain)


def whoosh(contour, seconds):
    return shaped(hiss(contour, seconds, 0.45), seconds * 0.55, seconds * 0.45)


def knock(hertz):
    return shaped(glide((hertz * 1.3, hertz, hertz, hertz), 0.09, (1, 0.3, 0.1)), 0.001, 0.02, decay=55)


def clang(track, time, hertz, gain):
    for ratio, level, decay in ((1, 1, 11), (1.51, 0.7, 14), (2.32, 0.5, 17), (3.17, 0.3, 24)):
        track.play(time, shaped(tone(hertz * ratio, 0.5), 0.001, 0.1, decay), gain * level)
    track.play(time, tabor(), gain * 1.5)


def rubble(track, start, seconds, gain):
    rng = random.Random(2)
    track.play(start, shaped(hiss((420, 160, 90), seconds), 0.005, 0.2, decay=4), gain)
    for _ in range(9):
        delay = rng.uniform(0.05, 0.7)
        track.play(start + delay * seconds, knock(rng.uniform(180, 520)), gain * 0.4 * (1 - delay))


def wingbeats(track, times):
    for time in times:
        track.play(time, whoosh((200, 520, 240), 0.2), 0.8)


def click(track):
    track.play(0, knock(660))
    track.play(0, shaped(hiss((2400, 1600), 0.03), 0.001, 0.01, decay=120), 0.25)


def draw(track):
    run(track, harp, "C4 E4 G4 A4 C5 E5 G5 A5", 0, 0.07, 0.6)
    run(track, bell, "C6 G5 E6 C6", 0.6, 0.11, 0.6)


def building_finished(track):
    for time in (0, 0.13):
        track.play(time, knock(294))
    run(track, bell, "G5 B5 D6 G6", 0.28, 0.09, 0.6)
    run(track, harp, "G3 D4 G4", 0.28, 0.02, 0.4)


def fanfare(track):
    run(track, horn, "G4 G4 G4", 0, 0.14)
    run(track, horn, "C5 E5", 0.42, 0.28)
    for name in ("C4", "G4", "E5", "G5"):
        track.play(0.98, horn(pitch_of(name), 1.1), 0.5)
    for time in (0.42, 0.98):
        track.play(time, drum(65), 0.9)
    run(track, bell, "C6 E6 G6", 1.0, 0.1, 0.3)


def water(track):
    rng = random.Random(4)
    track.play(0, shaped(hiss((1400, 2200, 1500), 0.9), 0.15, 0.45), 0.25)
    for index in range(14):
        hertz = rng.uniform(420, 950)
        drop = shaped(glide((hertz, hertz * 1.9), 0.08), 0.004, 0.03, decay=25)
        track.play(index * 0.055 + rng.uniform(0, 0.04), drop, rng.uniform(0.3, 0.8))


def diamonds(track):
    run(track, bell, "B5 E6 G#6 E6 B6", 0, 0.065)


def sword(track):
    track.play(0, whoosh((600, 2200), 0.14), 0.7)
    clang(track, 0.12, 1175, 0.5)
    clang(track, 0.3, 1397, 0.3)


def archer(track):
    for time, hertz in ((0, 196), (0.07, 220)):
        track.play(time, shaped(glide((hertz * 1.2, hertz, hertz), 0.18, THROAT), 0.001, decay=26), 0.35)
        track.play(time + 0.03, whoosh((1500, 2800, 1300), 0.3), 0.5)
        track.play(time + 0.34, knock(hertz), 0.8)


def cavalry(track):
    for stride in range(3):
        for delay, hertz in ((0, 300), (0.06, 380), (0.13, 240)):
            track.play(stride * 0.25 + delay, knock(hertz), 0.5 + stride * 0.2)
    track.play(0.66, drum(98), 0.7)
    clang(track, 0.66, 880, 0.25)


def catapult(track):
    track.play(0, shaped(trembling(glide((110, 165), 0.2, THROAT), 45, 0.9), 0.03), 0.18)
    track.play(0.18, knock(147), 0.8)
    track.play(0.2, whoosh((300, 800, 350), 0.35), 0.6)
    track.play(0.52, drum(62))
    rubble(track, 0.52, 0.7, 0.8)


def dragon(track):
    track.play(0, shaped(trembling(glide((70, 125, 118, 95, 60), 1.0, THROAT), 31, 0.7), 0.1, 0.45), 0.35)
    track.play(0.15, shaped(hiss((400, 1100, 700, 300), 1.1, 1.0), 0.25, 0.6))


def titan(track):
    track.play(0, shaped(trembling(glide((62, 82, 55), 0.45, THROAT), 22, 0.5), 0.08, 0.2), 0.25)
    for time, hertz in ((0.3, 49), (0.34, 73)):
        track.play(time, drum(hertz), 0.8)
    rubble(track, 0.32, 0.9, 1)


def phoenix(track):
    track.play(0, shaped(trembling(glide((880, 1480, 1400, 1320, 990), 0.65, BEAK), 14, 0.35), 0.06, 0.3), 0.25)
    track.play(0.15, whoosh((400, 1400, 500), 0.85))
    run(track, bell, "A5 E6 A6", 0.45, 0.1, 0.15)


def griffin(track):
    wingbeats(track, (0, 0.2, 0.72))
    track.play(0.2, shaped(trembling(glide((1100, 1650, 1450, 1250, 900), 0.5, BEAK), 62, 0.7), 0.03, 0.28), 0.4)


# name, score, seconds, peak, reverberation
EFFECTS = (
    ("ClickMusic", click, 0.1, 0.35, 0),
    ("DrawMusic", draw, 2.1, 0.55, 0.3),
    ("LevelupMusic", building_finished, 1.7, 0.55, 0.25),
    ("PlayerLevelupMusic", fanfare, 2.8, 0.65, 0.25),
    ("WaterMusic", water, 1.1, 0.45, 0.15),
    ("FetchDiamondMusic", diamonds, 1.3, 0.4, 0.25),
    ("SwordSound", sword, 0.8, 0.5, 0.1),
    ("ArcherSound", archer, 0.65, 0.5, 0.1),
    ("CavalrySound", cavalry, 1.2, 0.55, 0.1),
    ("CatapultSound", catapult, 1.3, 0.65, 0.15),
    ("DragonSound", dragon, 1.5, 0.6, 0.2),
    ("TitanSound", titan, 1.4, 0.65, 0.2),
    ("PhoenixSound", phoenix, 1.5, 0.5, 0.25),
    ("GriffinSound", griffin, 1.2, 0.5, 0.2),
)

if __name__ == "__main__":
    for name, score, seconds, peak, hall in EFFECTS:
        effect = Track(seconds)
        score(effect)
        effect.save(name, peak, hall)
