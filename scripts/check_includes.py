#!/usr/bin/env python3
"""Checks that includes run one way, that headers form no circle, and that SDL stays in engine/sdl."""

import argparse
import graphlib
import re
import sys
from pathlib import Path

SCENES = ["menus", "eye", "face", "lips", "nose", "story", "liposuction", "aftercare"]
# From the bottom up. A folder may include itself and the rows before its own.
LAYERS = [
    ["engine"],
    ["engine_additions"],
    ["Classes/common"],
    ["Classes/widgets"],
    ["Classes/surgery"],
    [f"Classes/{scene}" for scene in SCENES],
    ["Classes/app"],
    ["engine/sdl", "engine/recording"],
    ["proj.desktop", "proj.android-studio", "tools"],
    ["tests"],
]
RANKS = {folder: rank for rank, row in enumerate(LAYERS) for folder in row}
# The tests of engine/sdl have to see through it, and the benchmark measures it against bare SDL.
MAY_SEE_SDL = ("engine/sdl/", "tests/platform/", "tools/benchmark/BareSdl.cpp")


def layer(path):
    return max((folder for folder in RANKS if path.startswith(folder + "/")), key=len, default=None)


def includes(path):
    """What a file includes. The project's own files are given from its root."""
    names = re.findall(r'^#include [<"](.+)[>"]', Path(path).read_text(encoding="utf-8"), re.MULTILINE)
    return [f"Classes/{name}" if Path("Classes", name).is_file() else name for name in names]


def brings_sdl(name):
    return name.startswith("SDL") or (layer(name) == "engine/sdl" and any(map(brings_sdl, includes(name))))


def faults(graph):
    try:
        graphlib.TopologicalSorter(graph).prepare()
    except graphlib.CycleError as error:
        yield "a circle of includes: " + " <- ".join(error.args[1])
        return
    for path, names in graph.items():
        own = layer(path)
        if own is None:
            yield f"{path}: its folder is in none of the layers"
            continue
        for name in names:
            if layer(name) not in (None, own) and RANKS[layer(name)] >= RANKS[own]:
                yield f"{path}: {own} may not include {name}"
            if not path.startswith(MAY_SEE_SDL) and brings_sdl(name):
                yield f"{path}: {name} brings SDL out of engine/sdl"


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument(
        "files", nargs="*", metavar="FILE", help="a source file, named from the project's root, where this runs"
    )
    sys.exit("\n".join(faults({path: includes(path) for path in parser.parse_args().files})) or None)
