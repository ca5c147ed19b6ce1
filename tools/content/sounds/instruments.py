"""Soft synthetic instruments. Each takes a frequency and a length in seconds."""

from .audio import clock, fade, noise, struck, tone

SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def frequency(note):
    """The frequency of a note such as "A4", "C#5" or "Bb3"."""
    semitones = SEMITONES_FROM_A[note[0]] + note.count("#") - note.count("b")
    return 440 * 2 ** (semitones / 12 + int(note[-1]) - 4)


def marimba(pitch, seconds):
    partials = [(1, 1, 0.26), (2, 0.06, 0.12), (4, 0.3, 0.055), (9.9, 0.05, 0.015)]
    return struck(pitch, seconds + 0.5, partials)


def music_box(pitch, seconds):
    partials = [(1, 1, 0.7), (1.002, 0.2, 0.9), (2, 0.16, 0.4), (3, 0.05, 0.2), (6.27, 0.06, 0.05)]
    return struck(pitch, seconds + 0.8, partials)


def bell(pitch, seconds):
    partials = [(1, 1, seconds / 3), (2, 0.2, seconds / 5), (2.76, 0.12, seconds / 9)]
    return struck(pitch, seconds, partials)


def plucked_string(pitch, seconds):
    partials = [(n, n**-1.5, 0.35 / n**0.7) for n in range(1, 10)]
    return struck(pitch, seconds + 0.15, partials, rise=0.004)


def soft_bass(pitch, seconds):
    """Has enough overtones to be heard on a small loudspeaker."""
    partials = [(1, 1, 0.7), (2, 0.5, 0.45), (3, 0.2, 0.25), (4, 0.08, 0.15)]
    return struck(pitch, seconds, partials, rise=0.012)


def toy_horn(pitch, seconds):
    steady = pitch + 0 * clock(seconds)
    return fade(tone(steady, (1, 0.5, 0.3, 0.12, 0.05)), 0.015, seconds * 0.6)


def shaker():
    return fade(noise(0.08, 4500, 8000), 0.015, 0.065)
