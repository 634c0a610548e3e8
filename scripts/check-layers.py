#!/usr/bin/python3
"""Checks that every include in src/ follows the layer order.

A file may include files of its own folder and of the folders below it.
Folders on one row sit beside each other and include none of the others, so
includes between folders go one way only and can form no circle. Every
folder under src/ must be in the order: a new one is placed in it first.

The order is written once, in docs/layers.md: the indented block after the
line "Top first:", one row a line, top first, each row's folders (src/...)
at the start of its line and what they hold after them.

    scripts/check-layers.py [--order LAYERS.md] [SRC]
        (default: docs/layers.md and src/ beside this script's folder)

Prints each include against the order and exits with 1 when there is one,
with 2 when the order cannot be read.
"""

import os
import re
import sys

ORDERSTART = "Top first:"


def readorder(path):
    """The rows of folders (relative to src/), top first, as docs/layers.md writes them."""
    with open(path, encoding="utf-8") as text:
        lines = text.read().splitlines()
    if ORDERSTART not in lines:
        return []
    rows = []
    for line in lines[lines.index(ORDERSTART) + 1 :]:
        if not line.strip():
            continue
        if not line.startswith("    "):
            break
        folders = []
        for word in line.split():
            if not word.startswith("src/"):
                break
            folders.append(word[len("src/") :])
        if folders:
            rows.append(folders)
    return rows


INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".cpp")


def folderof(path, rank):
    """The folder of the order that holds path (relative to src/), or None."""
    parts = path.split("/")[:-1]
    while parts:
        folder = "/".join(parts)
        if folder in rank:
            return folder
        parts.pop()
    return None


def problems(src, layers):
    rank = {folder: number for number, row in enumerate(layers) for folder in row}
    found = []
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for name in sorted(filenames):
            if not name.endswith(SOURCES):
                continue
            path = os.path.relpath(os.path.join(dirpath, name), src)
            own = folderof(path, rank)
            if own is None:
                found.append(f"src/{path}: in a folder the layer order does not name")
                continue
            with open(os.path.join(src, path), encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = match.group(1)
                    other = folderof(target, rank)
                    where = f"src/{path}:{number}: includes {target}"
                    if other is None:
                        found.append(f"{where}, in a folder the layer order does not name")
                    elif other == own:
                        continue
                    elif rank[other] < rank[own]:
                        found.append(f"{where}: {other} lies above {own}")
                    elif rank[other] == rank[own]:
                        found.append(f"{where}: {other} sits beside {own}")
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = sys.argv[1:]
    order = os.path.join(here, "..", "docs", "layers.md")
    if len(args) >= 2 and args[0] == "--order":
        order = args[1]
        args = args[2:]
    src = args[0] if args else os.path.join(here, "..", "src")
    try:
        layers = readorder(order)
    except OSError as error:
        print(f"{order}: {error.strerror}")
        return 2
    if not layers:
        print(f'{order}: no layer order (an indented block after "{ORDERSTART}")')
        return 2
    found = problems(src, layers)
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} include(s) against the layer order (see docs/layers.md)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
