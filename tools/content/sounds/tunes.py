"""The game's two tunes: their scores and their arrangements.

Bars end at "|". A note lasts one quaver, or as many as follow its colon; "-" is a rest.
Two chords in a bar share it equally.
"""

import numpy as np
from scipy import signal

from .audio import clock, fade, levelled, mix, noise, samples
from .instruments import frequency, marimba, music_box, plucked_string, shaker, soft_bass

# The bass's root and its answering note, then the three notes of the harmony.
CHORDS = {
    "A7": "A2 C#3 G3 C#4 E4",
    "Am": "A2 E2 A3 C4 E4",
    "Bb": "Bb2 F2 Bb3 D4 F4",
    "C": "C3 G2 G3 C4 E4",
    "C7": "C3 G2 Bb3 E4 G4",
    "Dm": "D3 A2 A3 D4 F4",
    "Em": "E2 B2 G3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "G7": "G2 B2 B3 D4 F4",
    "Gm": "G2 D3 Bb3 D4 G4",
}

TITLE_MELODY = """
    G4 C5 E5:2 D5 E5 G5:2 | A5:2 E5 C5 E5:2 -:2   | A4 C5 F5:2 E5 F5 A5:2  | G5:2 D5 B4 D5:2 -:2   |
    G4 C5 E5:2 D5 E5 G5:2 | A5:2 C6 B5 A5:2 E5:2  | F5 E5 D5 A4 B4:2 D5:2  | C5:2 E5 G4 C5:2 -:2   |
    A5:3 G5 F5:2 C5:2     | D5 G5 - G5 B5:2 G5:2  | G5:3 F5 E5:2 B4:2      | C5 E5 - E5 A5:2 E5:2  |
    F5 E5 D5:2 A5 G5 F5:2 | G5 F5 D5:2 B5 A5 G5:2 | C6:2 G5 E5 A5:2 E5 C#5 | D5 F5 A5 F5 D5:2 B4:2
"""
TITLE_CHORDS = """
    C | Am | F  | G  | C  | Am | Dm G7 | C     |
    F | G  | Em | Am | Dm | G7 | C A7  | Dm G7
"""

LEVEL_MELODY = """
    A5:3 G5 F5 A5  | C6:4 E5:2     | D5:2 F5:2 Bb5:2  | A5:6          |
    Bb5:3 A5 G5 D5 | F5:4 A5:2     | G5:2 D5:2 F5:2   | E5:4 C5:2     |
    D5:2 F5 Bb5 D6:2 | C6:4 G5:2   | C5:2 E5 A5 C6:2  | A5:4 F5:2     |
    G5:2 Bb5:2 D6:2 | C6:3 A5 F5:2 | D5:2 G5:2 B5:2   | C6:4 Bb5:2    |
    A5:3 G5 F5 A5  | C6:4 E5:2     | D5:2 F5:2 D6:2   | C6:4 A5:2     |
    Bb5:3 A5 G5 D5 | E5:2 A5:2 G5:2 | F5:6            | -:2 E5:2 G5:2
"""
LEVEL_CHORDS = """
    F  | Am | Bb | F  | Gm | Dm | G7 | C  |
    Bb | C  | Am | Dm | Gm | F  | G7 | C7 |
    F  | Am | Bb | F  | Gm | C7 | F  | C7
"""


class Arrangement:
    """Collects the notes of a tune and mixes them to a stereo loop. Times are in quavers."""

    def __init__(self, beats_a_minute, bar_length, chords):
        self.quaver = 30 / beats_a_minute
        self.bar_length = bar_length
        self.bars = [bar.split() for bar in chords.split("|")]
        self.length = len(self.bars) * bar_length
        self.layers = []

    def chords(self):
        """Yields each chord as (start, length, root, answering note, harmony notes)."""
        for number, bar in enumerate(self.bars):
            length = self.bar_length // len(bar)
            for place, name in enumerate(bar):
                root, answer, *harmony = CHORDS[name].split()
                yield number * self.bar_length + place * length, length, root, answer, harmony

    def add(self, start, sound, pan):
        """`pan` runs from -1 (left) to 1 (right)."""
        self.layers.append((start * self.quaver, np.outer(sound, (1 - pan, 1 + pan))))

    def play(self, instrument, note, start, length, level, pan=0.0):
        self.add(start, level * instrument(frequency(note), length * self.quaver), pan)

    def play_melody(self, instrument, melody):
        start = 0
        for number, bar in enumerate(melody.split("|"), 1):
            for token in bar.split():
                note, _, written_length = token.partition(":")
                length = int(written_length or 1)
                if note != "-":
                    accent = 1.0 if start % self.bar_length == 0 else 0.72 if start % 2 else 0.86
                    self.play(instrument, note, start, length, accent, pan=0.1)
                start += length
            if start != number * self.bar_length:
                raise ValueError(f"bar {number} has the wrong length: {bar.strip()}")

    def loop(self, echo_level):
        """The mix in a small room, whose echo carries over from the end to the start."""
        seconds = self.length * self.quaver
        dry = mix(seconds, *self.layers, loop=True)
        decay = np.exp(-clock(1.5) / 0.25)
        room = np.column_stack([fade(noise(1.5, 250, top) * decay, 0.03) for top in (4000, 4200)])
        echo = signal.fftconvolve(dry, room, axes=0)
        echo *= echo_level * dry.std() / echo.std()
        end = samples(seconds)
        return mix(seconds, (0, dry), (0, echo[:end]), (0, echo[end:]), loop=True)


def title_tune():
    """A bouncy two-step in C: marimba over off-beat strums."""
    tune = Arrangement(beats_a_minute=122, bar_length=8, chords=TITLE_CHORDS)
    tune.play_melody(marimba, TITLE_MELODY)
    for start, length, root, answer, harmony in tune.chords():
        for offset, bass in zip(range(0, length, 4), (root, answer)):
            tune.play(soft_bass, bass, start + offset, 2, 0.5)
            for string, note in enumerate(harmony):
                strum = start + offset + 2 + 0.04 * string
                tune.play(plucked_string, note, strum, 1, 0.22, pan=-0.35)
                if offset:
                    tune.play(plucked_string, note, strum + 1, 0.6, 0.12, pan=-0.35)
    for quaver in range(tune.length):
        tune.add(quaver, shaker() * (0.06 if quaver % 2 else 0.03), pan=0.4)
    return levelled(tune.loop(echo_level=0.2), -28)


def level_tune():
    """A slow waltz in F: music box over broken chords."""
    tune = Arrangement(beats_a_minute=92, bar_length=6, chords=LEVEL_CHORDS)
    tune.play_melody(music_box, LEVEL_MELODY)
    for start, length, root, _, (low, middle, high) in tune.chords():
        tune.play(soft_bass, root, start, length, 0.6)
        in_middle_section = 8 <= start // tune.bar_length < 16
        if in_middle_section:
            pattern = [(1, low), (2, middle), (3, high), (4, middle), (5, low)]
        else:
            pattern = [(2, low), (2.05, middle), (4, middle), (4.05, high)]
        for offset, note in pattern:
            tune.play(music_box, note, start + offset, 0.5, 0.24, pan=-0.35)
    return levelled(tune.loop(echo_level=0.3), -32)


TUNES = {"main screen.mp3": title_tune, "level  screen.mp3": level_tune}
