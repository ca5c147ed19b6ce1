#!/usr/bin/python3
"""Remakes the MP3 files in assets/sounds from the tables beside them."""

import argparse
import csv
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sounds.audio import samples
from sounds.effects import make_effect
from sounds.mp3 import write_mp3
from sounds.tunes import TUNES
from sounds.voices import make_voice

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
KILOBITS = {"voices": 96, "effects": 128, "music": 160}
MOST_SPEEDUP = 1.25  # beyond this a line sounds rushed


def read_table(name):
    with open(SOUNDS / name, encoding="utf-8", newline="") as table:
        return list(csv.DictReader(table, delimiter="\t", quoting=csv.QUOTE_NONE))


def remake(row):
    """Writes a sound's file. What it wrote, and whether the words were sped up too much to fit its time."""
    file, max_seconds, loops = row["file"], float(row["max_seconds"]), row.get("loops") == "yes"
    speedup = 1
    if "speaker" in row:
        folder = "voices"
        sound, speedup = make_voice(row["speaker"], row["words"], max_seconds)
    elif file in TUNES:
        folder, sound = "music", TUNES[file]()
    else:
        folder, sound = "effects", make_effect(file, loops)
    if len(sound) > samples(max_seconds):
        raise ValueError(f"{file} is longer than {max_seconds} s")
    write_mp3(SOUNDS / folder / file, sound, KILOBITS[folder], loops)
    made = f"{folder}/{file}"
    if speedup > 1:
        made += f': "{row["words"]}" sped up {speedup:.2f} times to last {max_seconds} s'
    if speedup > MOST_SPEEDUP:
        return f"warning: {made}, which rushes it: shorten the words or give them more time", True
    return made, False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help='such as "tap.mp3"; default: all')
    names = parser.parse_args().names
    rows = {row["file"]: row for row in read_table("voices.tsv") + read_table("effects.tsv")}
    for name in names:
        if name not in rows:
            parser.error(f"no sound is called {name!r}")
    with ThreadPoolExecutor(max_workers=4) as pool:
        for made, rushed in pool.map(remake, [rows[name] for name in dict.fromkeys(names or rows)]):
            print(made, file=sys.stderr if rushed else sys.stdout, flush=True)


if __name__ == "__main__":
    main()
