"""The four loops of background music."""

from concurrent.futures import ProcessPoolExecutor

from lib.audio.instruments import drum, flute, harp, horn, strings, tabor, viol
from lib.audio.synth import Track, pitch_of

PEAK = 0.55
LONGEST_RING = 1.4


class Piece:
    """A loop of one bar for each chord. A chord's accompaniment is rendered once, however often it returns."""

    def __init__(self, tempo, beats_in_bar, chords):
        self._beat = 60 / tempo
        self._bar = beats_in_bar * self._beat
        self._chords = chords.split()
        self._accompaniment = {name: Track(self._bar + LONGEST_RING) for name in self._chords}
        self._track = Track(len(self._chords) * self._bar, loop=True)

    @staticmethod
    def _voicing(name):
        """Root, fifth, octave, tenth, twelfth and double octave, from a root between F2 and E3."""
        lowest = pitch_of("F2")
        root = lowest + (pitch_of(name.removesuffix("m") + "2") - lowest) % 12
        return [root + step for step in (0, 7, 12, 15 if name.endswith("m") else 16, 19, 24)]

    def melody(self, instrument, gain, first_bar, score, octave=0):
        """`score` is bars between "|" of notes "name:beats"; a note without a length has one beat, "-" rests."""
        for index, bar in enumerate(score.split("|"), first_bar):
            time = index * self._bar
            for note in bar.split():
                name, _, beats = note.partition(":")
                seconds = float(beats or 1) * self._beat
                if name != "-":
                    self._track.play(time, instrument(pitch_of(name) + 12 * octave, seconds), gain)
                time += seconds
            if abs(time - (index + 1) * self._bar) > 1e-6:
                raise ValueError(f'the bar "{bar}" has the wrong length')

    def figure(self, instrument, gain, pattern):
        """Spreads `pattern` over every bar: a digit picks a note of the chord's voicing, "." rests."""
        step = self._bar / len(pattern)
        for name, bar in self._accompaniment.items():
            for position, digit in enumerate(pattern):
                if digit != ".":
                    note = instrument(self._voicing(name)[int(digit)], step)
                    bar.play(position * step, note, gain * (1 if position == 0 else 0.75))

    def beat(self, sound, gain, pattern):
        """Spreads `pattern` over every bar: "X" is a strong stroke, "x" a light one."""
        for bar in self._accompaniment.values():
            for position, mark in enumerate(pattern):
                if mark != ".":
                    bar.play(position / len(pattern) * self._bar, sound, gain * (1 if mark == "X" else 0.45))

    def sustain(self, gain, voices):
        for voice in voices:
            self.figure(strings, gain, voice)

    def save(self, name, hall):
        for index, chord in enumerate(self._chords):
            self._track.play(index * self._bar, self._accompaniment[chord].samples)
        self._track.save(name, PEAK, hall)


def login():
    piece = Piece(84, 4, "Dm Bb F C Dm Bb C Dm F C Gm Dm Bb F Gm A")
    piece.sustain(0.22, "034")
    piece.figure(harp, 0.2, "01234321")
    piece.beat(drum(73), 0.3, "X......x")
    piece.melody(horn, 0.42, 0, "D4:1.5 E4:.5 F4 A4 | Bb4:2 A4 F4 | A4:1.5 G4:.5 F4 A4 | G4:3 - |"
                                "D4:1.5 E4:.5 F4 A4 | D5:2 C5 Bb4 | G4:1.5 A4:.5 G4 E4 | D4:3 -")
    piece.melody(flute, 0.38, 8, "C5 F5 A5:1.5 G5:.5 | G5:2 E5 C5 | D5 G5 Bb5:1.5 A5:.5 | A5:2 F5 D5 |"
                                 "F5:1.5 G5:.5 F5 D5 | C5:1.5 D5:.5 C5 A4 | Bb4 D5 G5 F5 | E5:3 -")
    piece.melody(horn, 0.2, 8, "A4:4 | G4:4 | G4:4 | F4:4 | F4:4 | F4:4 | D4:4 | C#4:4")
    piece.save("LoginMusic", 0.3)


def city():
    piece = Piece(108, 3, "G C G D Em C D G  G C G D Em C D G  Em Bm C G Am Em C D  G C G D Em C D G")
    tune = ("B4 D5 G5 | E5:1.5 D5:.5 C5 | D5 B4 G4 | A4:2 - | B4 E5 G5 | G5:1.5 F#5:.5 E5 |"
            "D5 C5:.5 B4:.5 A4 | G4:2 -")
    piece.sustain(0.11, "03")
    piece.figure(harp, 0.26, "013431")
    piece.beat(tabor(), 0.05, "X...xx")
    piece.melody(harp, 0.42, 0, tune)
    piece.melody(flute, 0.3, 8, tune)
    piece.melody(flute, 0.3, 16, "G5:2 E5 | F#5:2 D5 | E5 G5 E5 | D5:2 B4 | C5 E5 A5 | G5:1.5 F#5:.5 E5 |"
                                 "E5 D5 C5 | D5:2 -")
    piece.melody(harp, 0.3, 24, tune)
    piece.melody(horn, 0.15, 24, "G4:3 | G4:2 E4 | G4:2 D4 | F#4:3 | G4:3 | E4:3 | F#4:3 | D4:2 -")
    piece.save("MainSceneMusic", 0.25)


def world():
    piece = Piece(88, 4, "Am G Am Em F C G Am C G Dm Am F G Em Am")
    piece.sustain(0.18, "013")
    piece.figure(harp, 0.22, "0.24.34.")
    piece.beat(drum(82), 0.22, "X..xX...")
    piece.melody(flute, 0.34, 0, "A4 E5:2 D5:.5 C5:.5 | D5:2 B4 G4 | A4 C5 E5 A5 | G5:1.5 E5:1.5 - |"
                                 "F5 A5:2 G5:.5 F5:.5 | E5:2 C5 E5 | D5:1.5 C5:.5 B4 G4 | A4:3 -")
    piece.melody(horn, 0.3, 8, "C4 G4:2 E4 | D4:3 - | D4 A4:2 F4 | E4:3 - |"
                               "F4 A4 C5:2 | B4:2 G4 D4 | E4 G4 B4 G4 | A4:3 -")
    piece.save("WorldMusic", 0.35)


def battle():
    piece = Piece(138, 4, "Em Em C D Em Em C B Am Em C G Am Em C B")
    call = ("E4:1.5 E4:.5 B4:2 | A4:.5 G4:.5 F#4:.5 G4:.5 E4:2 | E4:1.5 G4:.5 C5:2 | A4:1.5 F#4:.5 D4:2 |"
            "E4:1.5 E4:.5 B4:2 | E5:1.5 D5:.5 B4:2 | C5 B4 A4 G4 | F#4:3 -")
    answer = ("A4:1.5 B4:.5 C5 E5 | B4:3 G4 | G4:1.5 A4:.5 G4 C5 | D5:2 B4:2 |"
              "C5:1.5 D5:.5 E5 C5 | B4:2 G4 B4 | C5 E5 C5 A4 | B4:2 D#5 -")
    piece.sustain(0.13, "34")
    piece.figure(viol, 0.55, "00201021")
    piece.beat(drum(82), 0.5, "X..xX.x.")
    piece.beat(tabor(), 0.2, "..xxX.....x.X.xx")
    piece.melody(horn, 0.4, 0, f"{call}|{answer}")
    piece.melody(horn, 0.2, 8, answer, octave=-1)
    piece.save("BattleMusic", 0.2)


if __name__ == "__main__":
    with ProcessPoolExecutor(4) as pool:
        for rendering in [pool.submit(piece) for piece in (login, city, world, battle)]:
            rendering.result()
