"""Speaks the voice lines with Festival, turning its one voice into four speakers."""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from .audio import RATE, fade, gain, high_pass, levelled, samples

VOICE = "cmu_us_slt_arctic_hts"
MODEL = Path("/usr/share/festival/voices/us", VOICE, "hts", f"{VOICE}.htsvoice")
LOUDNESS = -18
SPARE_SECONDS = 0.09  # keeps a line within its time even where the MP3's padding is played


@dataclass(frozen=True)
class Speaker:
    brightness: float  # above 1 a smaller, younger throat; raises the pitch in proportion
    semitones: float  # further change of pitch alone
    liveliness: float  # how far the pitch rises and falls, against the voice's own range
    pace: float


# A throat even a few percent smaller than the voice's own blurs the words, so the higher speakers get their
# pitch mostly from `semitones`.
SPEAKERS = {
    "narrator": Speaker(brightness=1.0, semitones=1.5, liveliness=1.4, pace=0.88),
    "patient": Speaker(brightness=0.98, semitones=4.5, liveliness=1.8, pace=0.88),
    "first girl": Speaker(brightness=0.95, semitones=-0.3, liveliness=1.5, pace=0.92),
    "second girl": Speaker(brightness=1.02, semitones=5.5, liveliness=1.5, pace=0.9),
}

# Words that Festival gets wrong, as syllables of (phones, stress).
PRONUNCIATIONS = {
    "awesome": "((ao) 1) ((s ax m) 0)",
    "cotton": "((k aa t) 1) ((ax n) 0)",
    "dornquill": "((d ao r n) 1) ((k w ih l) 0)",
    "liposuction": "((l ay) 1) ((p ow) 0) ((s ah k) 1) ((sh ax n) 0)",
    "natasha": "((n ax) 0) ((t aa) 1) ((sh ax) 0)",
    "ow": "((aw) 1)",
    "realise": "((r iy) 1) ((ax) 0) ((l ay z) 1)",
    "unwanted": "((ah n) 1) ((w aa n) 1) ((t ih d) 0)",
    "use": "((y uw z) 1)",
}

# Phrases that are clearer with a pause or in another spelling.
REPHRASINGS = {
    "eyelid": "eye lid",
    "I too want": "I too, want",
    "No! I": "No, I",
    "surgery while": "surgery, while",
    "weight as I": "weight, as I",
}

# Lines that are clearer at a pace of their own.
PACES = {
    "Apply antiseptic lotion on the wounds.": 0.82,
    "Apply the antiseptic on the stitches.": 0.96,
    "Clean it with the ear buds.": 0.96,
    "Clean it.": 0.62,
    "Cover it with the cotton piece.": 0.96,
    "Cut it carefully.": 0.74,
    "Dornquill!": 0.8,
    "Hi!": 0.75,
    "I too want to reduce my weight.": 0.82,
    "Let's meet after five months.": 0.96,
    "Mark it properly.": 0.82,
    "Mark it well.": 0.74,
    "No! I'm not.": 0.72,
    "Oh!": 0.62,
    "Place a support.": 0.78,
    "Place the bone perfectly.": 0.74,
    "Put on the cloth.": 0.82,
    "Stitch the scar.": 0.74,
    "Take the stitches.": 0.78,
    "Tap on the bandage to remove it.": 0.82,
    "Tap on the body part.": 0.82,
    "That hurts!": 0.75,
    "Use the machine and remove unwanted fat.": 0.74,
    "Widen the scar.": 0.7,
}


def make_voice(speaker_name, words, max_seconds):
    """The line at its speaker's pace, or just fast enough to end in time; and how many times faster than that pace."""
    speaker = SPEAKERS[speaker_name]
    own_pace = pace = PACES.get(words, speaker.pace)
    text = words
    for written, spoken in REPHRASINGS.items():
        text = text.replace(written, spoken)
    limit = samples(max_seconds - SPARE_SECONDS)
    for _ in range(8):
        line = _trimmed(_speak(text, speaker, pace))
        if len(line) <= limit:
            return levelled(_polished(line), LOUDNESS), pace / own_pace
        pace *= 1.01 * len(line) / limit
    raise ValueError(f"cannot say {words!r} in {max_seconds} s")


def _speak(text, speaker, pace):
    entries = [f"""(lex.add.entry '("{word}" nil ({s})))""" for word, s in PRONUNCIATIONS.items()]
    with tempfile.TemporaryDirectory() as folder:
        model, wave = Path(folder, "speaker.htsvoice"), Path(folder, "line.wav")
        model.write_bytes(_model_for(speaker))
        settings = f'("-m" "{model}") ("-r" {pace / speaker.brightness:.4f})'
        commands = [
            f"(voice_{VOICE})",
            f"(set! hts_engine_params (append '({settings}) hts_engine_params))",
            "(Parameter.set 'Phrase_Method 'cart_tree)",  # pause at punctuation, and only there
            "(set! phrase_cart_tree simple_phrase_cart_tree)",
            *entries,
            f"""(utt.save.wave (SynthText "{text}") "{wave}" 'riff)""",
        ]
        subprocess.run(["festival", "--batch", *commands], check=True)
        rate, speech = wavfile.read(wave)
    return signal.resample_poly(speech / 32768, RATE, round(rate * speaker.brightness))


def _model_for(speaker):
    """The voice's model with the speaker's pitch, for which Festival itself has no setting."""
    model = bytearray(MODEL.read_bytes())
    data = model.index(b"[DATA]\n") + len(b"[DATA]\n")

    def table(name, counts, columns):
        """A writable view of a table's rows, which follow `counts` 32-bit row counts."""
        first, last = map(int, re.search(re.escape(name) + rb":(\d+)-(\d+)", model).groups())
        cells = memoryview(model)[data + first + 4 * counts : data + last + 1]
        return np.frombuffer(cells, "<f4").reshape(-1, columns)

    # Column 0 holds the mean of the logarithm of the pitch, and its variance over a sentence.
    table(b"STREAM_PDF[LF0]", counts=5, columns=7)[:, 0] += np.log(2) * speaker.semitones / 12
    spread = table(b"GV_PDF[LF0]", counts=1, columns=2)
    spread[:, 0] *= speaker.liveliness**2
    return model


def _trimmed(line):
    """Without the silence before and after the words."""
    line = high_pass(line, 90, order=2)
    power = ndimage.uniform_filter1d(line**2, samples(0.01))
    spoken = np.flatnonzero(power > power.max() * gain(-42) ** 2)
    return line[max(0, spoken[0] - samples(0.02)) : spoken[-1] + samples(0.04)]


def _polished(line):
    """Lifts the consonants a little and evens out the loudest syllables."""
    line = line + 0.7 * high_pass(line, 2500, order=1)
    window = signal.windows.hann(samples(0.08))
    level = np.sqrt(np.abs(signal.fftconvolve(line**2, window / window.sum(), "same")))
    return fade(line * np.maximum(level / line.std(), 1) ** -0.4, 0.01, 0.03)
