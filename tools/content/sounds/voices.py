"""Speaks the voice lines with Festival, turning its one voice into four speakers."""

import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from .audio import RATE, fade, gain, levelled, samples

LOUDNESS = -18
SPARE_SECONDS = 0.09  # keeps a line within its time even where the MP3's padding is played


@dataclass(frozen=True)
class Speaker:
    brightness: float  # above 1 a smaller, younger throat; raises the pitch in proportion
    semitones: float  # further change of pitch alone
    pace: float


SPEAKERS = {
    "narrator": Speaker(brightness=1.0, semitones=1.0, pace=0.92),
    "patient": Speaker(brightness=1.06, semitones=3.5, pace=0.94),
    "first girl": Speaker(brightness=0.95, semitones=-0.5, pace=0.94),
    "second girl": Speaker(brightness=1.12, semitones=5.0, pace=0.98),
}

# Words that Festival gets wrong, as syllables of (phones, stress).
PRONUNCIATIONS = {
    "dornquill": "((d ao r n) 1) ((k w ih l) 1)",
    "liposuction": "((l ay) 1) ((p ow) 0) ((s ah k) 1) ((sh ax n) 0)",
    "natasha": "((n ax) 0) ((t aa) 1) ((sh ax) 0)",
    "ow": "((aw) 1)",
    "realise": "((r iy) 1) ((ax) 0) ((l ay z) 1)",
}

# Lines that are clearer with other punctuation or at another pace: words -> (text, pace).
DIRECTIONS = {
}


def make_voice(speaker_name, words, max_seconds):
    """The line at its speaker's pace, or just fast enough to end in time."""
    speaker = SPEAKERS[speaker_name]
    text, pace = DIRECTIONS.get(words, (words, speaker.pace))
    limit = samples(max_seconds - SPARE_SECONDS)
    for _ in range(8):
        line = _trimmed(_speak(text, speaker, pace))
        if len(line) <= limit:
            return levelled(_polished(line), LOUDNESS)
        pace *= 1.01 * len(line) / limit
    raise ValueError(f"cannot say {words!r} in {max_seconds} s")


def _speak(text, speaker, pace):
    settings = f'("-r" {pace / speaker.brightness:.4f}) ("-fm" {speaker.semitones}) ("-b" 0.15)'
    entries = [f"""(lex.add.entry '("{word}" nil ({s})))""" for word, s in PRONUNCIATIONS.items()]
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "line.wav")
        commands = [
            "(voice_cmu_us_slt_arctic_hts)",
            f"(set! hts_engine_params (append '({settings}) hts_engine_params))",
            *entries,
            f"""(utt.save.wave (SynthText "{text}") "{wave}" 'riff)""",
        ]
        subprocess.run(["festival", "--batch", *commands], check=True)
        rate, speech = wavfile.read(wave)
    return signal.resample_poly(speech / 32768, RATE, round(rate * speaker.brightness))


def _trimmed(line):
    """Without the silence before and after the words."""
    line = signal.sosfilt(signal.butter(2, 90, "highpass", fs=RATE, output="sos"), line)
    power = ndimage.uniform_filter1d(line**2, samples(0.01))
    spoken = np.flatnonzero(power > power.max() * gain(-42) ** 2)
    return line[max(0, spoken[0] - samples(0.02)) : spoken[-1] + samples(0.04)]


def _polished(line):
    """Lifts the consonants a little and evens out the loudest syllables."""
    line = line + 0.7 * signal.sosfilt(signal.butter(1, 2500, "highpass", fs=RATE, output="sos"), line)
    window = signal.windows.hann(samples(0.08))
    level = np.sqrt(np.abs(signal.fftconvolve(line**2, window / window.sum(), "same")))
    return fade(line * np.maximum(level / line.std(), 1) ** -0.4, 0.01, 0.03)
