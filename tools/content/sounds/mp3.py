"""Writes MP3 files that decode to exactly the samples they were given.

An MP3 is padded at both ends. LAME records by how much in its info tag, and decoders cut that off.
"""

import subprocess
import tempfile

import numpy as np
from scipy.io import wavfile

from .audio import RATE

FRAME = 1152  # samples
# Offsets from the start of the tag's "LAME" mark.
PADDING_FIELD = 21  # 12 bits for the start, 12 for the end
CHECKSUM_FIELD = 34


def write_mp3(path, sound, kilobits, loops):
    if loops:
        # Let the encoder hear across the seam, or it would blur both ends into silence.
        sound = np.concatenate([sound[-FRAME:], sound, sound[:FRAME]])
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        wavfile.write(wave.name, RATE, np.round(sound * 32767).astype(np.int16))
        options = ["--quiet", "--noreplaygain", "--resample", str(RATE / 1000), "-q", "2"]
        subprocess.run(["lame", *options, "-b", str(kilobits), wave.name, path], check=True)
    if loops:
        path.write_bytes(_with_more_padding(path.read_bytes(), FRAME))


def _with_more_padding(mp3, count):
    """Declares another `count` samples at each end to be padding."""
    data = bytearray(mp3)
    tag = data.index(b"LAME")
    field = slice(tag + PADDING_FIELD, tag + PADDING_FIELD + 3)
    data[field] = (int.from_bytes(data[field], "big") + (count << 12) + count).to_bytes(3, "big")
    checksum = tag + CHECKSUM_FIELD
    data[checksum : checksum + 2] = _crc16(data[:checksum]).to_bytes(2, "big")
    return data


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
