"""The band. A melodic instrument takes a pitch and the seconds it is held, and returns the sound."""

from functools import cache

from .synth import add, frequency, glide, hiss, scaled, shaped, tone


@cache
def _plucked(pitch):
    hertz = frequency(pitch)
    body = shaped(tone(hertz, 1.4, (1, 0.25)), 0.004, 0.3, decay=2.8)
    return add(body, shaped(tone(hertz, 1.4, (0, 0.4, 0.36, 0.2, 0.13, 0.08, 0.05)), 0.002, 0.3, decay=9))


def harp(pitch, _seconds=0):
    """Rings on however briefly it is held."""
    return _plucked(pitch)


@cache
def bell(pitch, _seconds=0):
    partials = ((1, 1, 4), (2, 0.3, 7), (4, 0.1, 13))
    return add(*(shaped(tone(frequency(pitch) * n, 1.1, (level,)), 0.002, 0.3, decay) for n, level, decay in partials))


@cache
def flute(pitch, seconds):
    return shaped(tone(frequency(pitch), seconds + 0.08, (1, 0.22, 0.11, 0.03), vibrato=0.005), 0.05, 0.13, decay=0.3)


@cache
def horn(pitch, seconds):
    hertz, length = frequency(pitch), seconds + 0.06
    brass = shaped(tone(hertz, length, (0, 0.25, 0.4, 0.26, 0.15, 0.08, 0.04), vibrato=0.003), 0.09, 0.14, decay=0.9)
    return add(shaped(tone(hertz, length, (0.9, 0.35), vibrato=0.003), 0.035, 0.1, decay=0.3), brass)


_BOWED = (0.5, 0.26, 0.15, 0.09, 0.05, 0.03, 0.02)


@cache
def strings(pitch, seconds):
    hertz, length = frequency(pitch), seconds + 0.4
    second_desk = scaled(tone(hertz * 1.003, length, _BOWED, vibrato=0.003), 0.6)
    return shaped(add(tone(hertz * 0.999, length, _BOWED), second_desk), 0.4, 0.5)


@cache
def viol(pitch, seconds):
    """Short, marked strokes."""
    return shaped(tone(frequency(pitch), seconds, _BOWED), 0.015, 0.06, decay=3)


@cache
def drum(hertz):
    skin = shaped(glide((hertz * 1.6, *[hertz] * 7), 0.6, (1, 0.3)), 0.002, 0.2, decay=8)
    return add(skin, scaled(shaped(hiss((600, 200), 0.6), 0.001, decay=35), 0.6))


@cache
def tabor():
    return add(shaped(hiss((2200, 1500), 0.2, 1.0), 0.002, decay=24), shaped(tone(220, 0.2, (0.4,)), decay=35))
