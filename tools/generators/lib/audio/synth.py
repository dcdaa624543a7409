"""A small synthesiser. A sound is an array of samples at RATE; a pitch is a MIDI note number."""

import functools
import io
import math
import operator
import random
import wave
from array import array

from .. import output

RATE = 22050
_TABLE_SIZE = 4096
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_of(name):
    """"A4" is 69; "Bb3" and "F#5" carry accidentals."""
    return 12 * (int(name[-1]) + 1) + _SEMITONES[name[0]] + name[1:].count("#") - name[1:].count("b")


def frequency(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def _count(seconds):
    return round(seconds * RATE)


def _sound(samples):
    return array("f", samples)


def add(*sounds):
    """The sum, as long as the shortest."""
    return functools.reduce(lambda first, second: _sound(map(operator.add, first, second)), sounds)


def scaled(sound, gain):
    return _sound([sample * gain for sample in sound])


@functools.cache
def _envelope(count, attack, release, decay):
    levels = _sound([math.exp(-decay * i / RATE) for i in range(count)]) if decay else _sound([1]) * count
    rise, fall = min(count, _count(attack)), min(count, _count(release))
    for i in range(rise):
        levels[i] *= i / rise
    for i in range(fall):
        levels[-1 - i] *= i / fall
    return levels


def shaped(sound, attack=0.003, release=0.05, decay=0.0):
    """Fades in and out over the given seconds, and dies away by a factor e every 1 / `decay` seconds."""
    return _sound(map(operator.mul, sound, _envelope(len(sound), attack, release, decay)))


@functools.cache
def _wavetable(harmonics):
    turn = 2 * math.pi / _TABLE_SIZE
    return [sum(level * math.sin(turn * i * n) for n, level in enumerate(harmonics, 1)) for i in range(_TABLE_SIZE)]


@functools.cache
def _timeline(count, vibrato):
    """Sample numbers, pushed to and fro by a vibrato that sets in as the note is held."""
    if not vibrato:
        return range(count)
    rate = 2 * math.pi * 5 / RATE
    return [i + vibrato / rate * min(1, 2 * i / RATE) * math.sin(rate * i) for i in range(count)]


def tone(hertz, seconds, harmonics=(1,), vibrato=0.0):
    table = _wavetable(harmonics[: max(1, int(RATE / 2 / hertz))])
    step = hertz * _TABLE_SIZE / RATE
    return [table[int(time * step) % _TABLE_SIZE] for time in _timeline(_count(seconds), vibrato)]


def _along(values, count):
    """`count` samples of the line through evenly spaced values."""
    for i in range(count):
        index, share = divmod(i * (len(values) - 1) / count, 1)
        yield values[int(index)] * (1 - share) + values[int(index) + 1] * share


def glide(contour, seconds, harmonics=(1,)):
    """A tone whose frequency passes through the values of `contour`."""
    table, phase, sound = _wavetable(harmonics), 0, []
    for hertz in _along(contour, _count(seconds)):
        phase += hertz * _TABLE_SIZE / RATE
        sound.append(table[int(phase) % _TABLE_SIZE])
    return sound


def hiss(contour, seconds, damping=0.7):
    """Noise in a band whose centre (below 3 kHz) passes through `contour`; less damping narrows the band."""
    rng, low, band, sound = random.Random(1), 0, 0, []
    for hertz in _along(contour, _count(seconds)):
        coupling = 2 * math.sin(math.pi * hertz / RATE)
        low += coupling * band
        band += coupling * (rng.uniform(-1, 1) - low - damping * band)
        sound.append(band)
    return normalised(sound, 1)


def trembling(sound, hertz, depth):
    return [sample * (1 - depth * math.sin(math.pi * hertz * i / RATE) ** 2) for i, sample in enumerate(sound)]


def normalised(sound, peak):
    return scaled(sound, peak / max(map(abs, sound)))


class Track:
    """Sounds laid out in time. In a loop, whatever rings past the end is heard at the start."""

    def __init__(self, seconds, loop=False):
        self.samples = _sound([0]) * _count(seconds)
        self._loop = loop

    def play(self, time, sound, gain=1.0):
        start = _count(time)
        room = len(self.samples) - start
        span = slice(start, start + len(sound))
        self.samples[span] = _sound([old + new * gain for old, new in zip(self.samples[span], sound)])
        if self._loop and len(sound) > room:
            self.play(0, sound[room:], gain)

    def save(self, name, peak, hall=0.0):
        """Writes sounds/<name>.wav with its loudest sample at `peak` (below 1) and `hall` of reverberation."""
        sound = add(self.samples, self._reverberation(hall)) if hall else self.samples
        if not self._loop:
            sound = shaped(sound, attack=0.001, release=len(sound) / RATE / 5)
        frames = array("h", map(round, normalised(sound, peak * 32767)))
        content = io.BytesIO()
        with wave.open(content, "wb") as file:
            file.setparams((1, 2, RATE, len(sound), "NONE", ""))
            file.writeframes(frames)
        output.write(f"sounds/{name}.wav", content.getvalue())

    def _reverberation(self, gain):
        """Echoes of unrelated lengths, each duller than the last. A loop is led in by its own end."""
        lead = self.samples[-2 * RATE :] if self._loop else _sound([])
        source = scaled(lead + self.samples, gain / 2)
        echoes = []
        for delay in (1117, 1601, 2311):
            feedback = 0.5 * math.exp(-3.6 * delay / RATE)
            line = _sound([0]) * (delay + 1)
            for start in range(0, len(source), delay):
                block = zip(source[start : start + delay], line[-delay:], line[-delay - 1 :])
                line.fromlist([fresh + (old + older) * feedback for fresh, old, older in block])
            echoes.append(line[len(lead) : len(source)])
        return add(*echoes)
