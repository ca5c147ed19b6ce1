#!/usr/bin/python3
"""Remakes the MP3 files in assets/sounds from the tables beside them."""

import argparse
import csv
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sounds.audio import samples
from sounds.effects import make_effect
from sounds.mp3 import write_mp3
from sounds.tunes import TUNES
from sounds.voices import make_voice

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
KILOBITS = {"voices": 96, "effects": 128, "music": 160}


def read_table(name):
    with open(SOUNDS / name, encoding="utf-8", newline="") as table:
        return list(csv.DictReader(table, delimiter="\t", quoting=csv.QUOTE_NONE))


def remake(row):
    file, max_seconds, loops = row["file"], float(row["max_seconds"]), row.get("loops") == "yes"
    if "speaker" in row:
        folder, sound = "voices", make_voice(row["speaker"], row["words"], max_seconds)
    elif file in TUNES:
        folder, sound = "music", TUNES[file]()
    else:
        folder, sound = "effects", make_effect(file, loops)
    if len(sound) > samples(max_seconds):
        raise ValueError(f"{file} is longer than {max_seconds} s")
    write_mp3(SOUNDS / folder / file, sound, KILOBITS[folder], loops)
    return f"{folder}/{file}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help='such as "tap.mp3"; default: all')
    names = parser.parse_args().names
    rows = {row["file"]: row for row in read_table("voices.tsv") + read_table("effects.tsv")}
    for name in names:
        if name not in rows:
            parser.error(f"no sound is called {name!r}")
    with ThreadPoolExecutor(max_workers=4) as pool:
        for made in pool.map(remake, [rows[name] for name in dict.fromkeys(names or rows)]):
            print(made)


if __name__ == "__main__":
    main()
