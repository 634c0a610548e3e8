#!/usr/bin/python3
"""Checks that the files of a folder include one another in no circle.

A file's header and its source are one part (screen.h and screen.cpp); a part
depends on another when one of its files includes the other's header. In the
folders checked the parts must form a chain of layers, each read with only
what lies below it, so no part may depend on itself through others.

    scripts/check-circles.py [SRC [FOLDER...]]
        (default: the src/ beside this script; tileeditor and ui)

Prints each circle found and exits with 1 when there is one.
"""

import os
import re
import sys

FOLDERS = ["tileeditor", "ui"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".cpp")


def dependencies(src, folder):
    """Each part of the folder with the parts whose headers its files include."""
    parts = {}
    directory = os.path.join(src, folder)
    for name in sorted(os.listdir(directory)):
        stem, extension = os.path.splitext(name)
        if extension not in SOURCES:
            continue
        uses = parts.setdefault(stem, set())
        with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as f:
            for line in f:
                m = INCLUDE.match(line)
                if not m:
                    continue
                included = m.group(1)
                if os.path.dirname(included) == folder:
                    other = os.path.splitext(os.path.basename(included))[0]
                    if other != stem:
                        uses.add(other)
    return parts


def circles(parts):
    """One circle through each part that lies on one, as a list of parts."""
    found = []
    state = {}  # absent: not seen; 1: on the present path; 2: done
    path = []

    def visit(part):
        state[part] = 1
        path.append(part)
        for other in sorted(parts.get(part, ())):
            if state.get(other) == 1:
                found.append(path[path.index(other):] + [other])
            elif other not in state:
                visit(other)
        path.pop()
        state[part] = 2

    for part in sorted(parts):
        if part not in state:
            visit(part)
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    folders = sys.argv[2:] or FOLDERS
    bad = 0
    for folder in folders:
        for circle in circles(dependencies(src, folder)):
            print(f"src/{folder}: " + " -> ".join(circle))
            bad = 1
    return bad


if __name__ == "__main__":
    sys.exit(main())
