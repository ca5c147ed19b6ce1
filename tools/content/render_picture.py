#!/usr/bin/env python3
"""Renders one SVG source to a PNG of the size that the source states.

A source may borrow a drawing from another file with <use href="../kit/tools.svg#syringe"/>. Inkscape follows such
links, but rsvg-convert reads nothing outside the source's own folder, so the borrowed elements, and whatever they
refer to in turn, are copied into the document before it is rendered.
"""

import argparse
import copy
import functools
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path
from urllib.parse import unquote

SVG = "http://www.w3.org/2000/svg"
LINK_ATTRIBUTES = ("href", "{http://www.w3.org/1999/xlink}href")
URL_REFERENCE = re.compile(r"url\(([^)#]*#[^)]+)\)")
FONT_CONFIG = Path(__file__).resolve().with_name("fonts.conf")


@functools.cache
def elements_by_id(path):
    return {element.get("id"): element for element in ET.parse(path).iter() if element.get("id")}


class Picture:
    """A source document together with everything that it borrows."""

    def __init__(self, source):
        self.source = source.resolve()
        self.root = ET.parse(self.source).getroot()
        self.borrowed = {}
        self.defs = ET.Element(f"{{{SVG}}}defs")
        self._relink(self.root, self.source)
        self.root.insert(0, self.defs)

    def files(self):
        return sorted({self.source} | {path for path, _ in self.borrowed})

    def _relink(self, tree, path):
        for element in tree.iter():
            for name, value in element.items():
                if name in LINK_ATTRIBUTES and "#" in value:
                    element.set(name, self._local_link(value, path))
                else:
                    element.set(name, URL_REFERENCE.sub(lambda url: f"url({self._local_link(url[1], path)})", value))

    def _local_link(self, link, linking_path):
        file, name = link.split("#")
        path = (linking_path.parent / unquote(file)).resolve() if file else linking_path
        if name not in elements_by_id(path):
            raise LookupError(f"{path.name} has no element '{name}'")
        if path == self.source:
            return f"#{name}"
        if (path, name) not in self.borrowed:
            self._borrow(path, name)
        return f"#{self.borrowed[path, name]}"

    def _borrow(self, path, name):
        self.borrowed[path, name] = f"borrowed-{len(self.borrowed)}"
        drawing = copy.deepcopy(elements_by_id(path)[name])
        for element in drawing.iter():
            element.attrib.pop("id", None)
        drawing.set("id", self.borrowed[path, name])
        self._relink(drawing, path)
        self.defs.append(drawing)


def write_depfile(depfile, output, files):
    def escaped(path):
        return str(path).replace(" ", "\\ ")

    depfile.write_text(f"{escaped(output)}: {' '.join(map(escaped, files))}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--depfile", type=Path, help="also list the files that were read, for the build")
    parser.add_argument("--zoom", default="1", help="magnification, for a closer look")
    arguments = parser.parse_args()

    ET.register_namespace("", SVG)
    try:
        picture = Picture(arguments.source)
        subprocess.run(
            ["rsvg-convert", "--zoom", arguments.zoom, "--output", arguments.output],
            input=ET.tostring(picture.root),
            env={**os.environ, "FONTCONFIG_FILE": str(FONT_CONFIG)},
            check=True,
        )
    except (OSError, LookupError, ET.ParseError, subprocess.CalledProcessError) as error:
        sys.exit(f"{arguments.source}: {error}")
    if arguments.depfile:
        write_depfile(arguments.depfile, arguments.output, picture.files())


if __name__ == "__main__":
    main()
