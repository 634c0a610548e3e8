#!/usr/bin/python3
"""Checks that every include in src/ follows the layer order.

A file may include files of its own folder and of the folders below it.
Folders on one row sit beside each other and include none of the others, so
includes between folders go one way only and can form no circle. Every
folder under src/ must be in the order: a new one is placed in it first.

    scripts/check-layers.py [SRC]     (default: the src/ beside this script)

Prints each include against the order and exits with 1 when there is one.
"""

import os
import re
import sys

# Top first.
LAYERS = [
    ["shell", "tool"],
    ["tileeditor", "mapeditor", "hueeditor", "pcx"],
    ["formats"],
    ["document"],
    ["ui"],
    ["input"],
    ["display"],
    ["platform/sdlhost", "platform/webhost"],
    ["platform/host"],
    ["platform/adapter", "platform/mouse", "platform/keyboard"],
    ["platform/bridge"],
    ["base"],
]

RANK = {folder: rank for rank, row in enumerate(LAYERS) for folder in row}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".cpp")


def folderof(path):
    """The folder of the order that holds path (relative to src/), or None."""
    parts = path.split("/")[:-1]
    while parts:
        folder = "/".join(parts)
        if folder in RANK:
            return folder
        parts.pop()
    return None


def problems(src):
    found = []
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for name in sorted(filenames):
            if not name.endswith(SOURCES):
                continue
            path = os.path.relpath(os.path.join(dirpath, name), src)
            own = folderof(path)
            if own is None:
                found.append(f"src/{path}: in a folder the layer order does not name")
                continue
            with open(os.path.join(src, path), encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = match.group(1)
                    other = folderof(target)
                    where = f"src/{path}:{number}: includes {target}"
                    if other is None:
                        found.append(f"{where}, in a folder the layer order does not name")
                    elif other == own:
                        continue
                    elif RANK[other] < RANK[own]:
                        found.append(f"{where}: {other} lies above {own}")
                    elif RANK[other] == RANK[own]:
                        found.append(f"{where}: {other} sits beside {own}")
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    found = problems(src)
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} include(s) against the layer order (see docs/layers.md)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
