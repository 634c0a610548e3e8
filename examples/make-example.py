#!/usr/bin/env python3
"""Writes example.script: the steps that draw the example data file in the
editor itself, as a person would with the mouse: eight tiles pixel by pixel
in the tile editor, then a small landscape painted with them in the map
editor, then Save. Run it with mosarix-script (see make-example.sh)."""
import random
import sys

# Screen places of the tile editor and the map editor.
EDIT_X, EDIT_Y, EDIT_CELL = 124, 0, 4          # Edit Tile, 16 x 16 cells of 4 pixels
COLOURMAP_X, COLOURMAP_Y = 0, 86                # Colour Map, 16 x 16 cells of 7 x 6
TILESEL_X, TILESEL_Y, SEL_W, SEL_H = 127, 86, 24, 20
MAP_CELL = 16

BLACK, BLUE, GREEN, CYAN, RED, BROWN, LIGHTGREY = 0, 1, 2, 3, 4, 6, 7
DARKGREY, LIGHTBLUE, LIGHTGREEN, LIGHTRED, YELLOW, WHITE = 8, 9, 10, 12, 14, 15

steps = ["# Drawn by make-example.py: the example data file, made in the editor itself.",
         "key x"]


def colour(c):
    steps.append(f"click left {COLOURMAP_X + (c % 16) * 7 + 3} {COLOURMAP_Y + (c // 16) * 6 + 3}")


def edit(x, y):
    return EDIT_X + x * EDIT_CELL + 2, EDIT_Y + y * EDIT_CELL + 2


def stroke(a, b):
    """The right button from screen point a to b: one click when they meet."""
    if a == b:
        steps.append(f"click right {a[0]} {a[1]}")
    else:
        steps.append(f"drag right {a[0]} {a[1]} {b[0]} {b[1]}")


def runs(row, value):
    """(first, last) of each run of value in row."""
    x = 0
    while x < len(row):
        if row[x] != value:
            x += 1
            continue
        end = x
        while end + 1 < len(row) and row[end + 1] == value:
            end += 1
        yield x, end
        x = end + 1


def mapcell(x, y):
    return x * MAP_CELL + MAP_CELL // 2, y * MAP_CELL + MAP_CELL // 2


def choosetile(n):
    steps.append(f"click left {TILESEL_X + (n % 8) * SEL_W + SEL_W // 2} "
                 f"{TILESEL_Y + (n // 8) * SEL_H + SEL_H // 2}")


def drawtile(n, pixels):
    """pixels: 16 strings of 16 colour letters (see PALETTE)."""
    choosetile(n)
    grid = [[PALETTE[ch] for ch in row] for row in pixels]
    for c in sorted({c for row in grid for c in row}):
        colour(c)
        for y, row in enumerate(grid):
            for x0, x1 in runs(row, c):
                stroke(edit(x0, y), edit(x1, y))


PALETTE = {'k': BLACK, 'b': BLUE, 'g': GREEN, 'c': CYAN, 'r': RED, 'n': BROWN, 'l': LIGHTGREY,
           'd': DARKGREY, 'B': LIGHTBLUE, 'G': LIGHTGREEN, 'R': LIGHTRED, 'y': YELLOW, 'w': WHITE}

TILES = {
    1: [  # grass
        "gggggggggggggggg", "ggGggggggggGgggg", "gggggggGgggggggg", "gggggggggggggGgg",
        "gGgggggggggggggg", "ggggggGggggggggg", "ggggggggggGggggg", "gggGgggggggggggg",
        "gggggggggggggggG", "ggggggggGggggggg", "gggggggggggggggg", "gGgggggggggGgggg",
        "gggggGgggggggggg", "gggggggggggggGgg", "ggggggggGggggggg", "gggGgggggggggggg"],
    2: [  # water
        "bbbbbbbbbbbbbbbb", "bbBBbbbbbbbbbbbb", "bBbbBbbbbbbbBBbb", "bbbbbBBbbbbBbbBb",
        "bbbbbbbbbbbbbbbb", "bbbbbbbbBBbbbbbb", "bbbbbbbBbbBbbbbb", "bbBBbbbbbbbBBbbb",
        "bBbbBbbbbbbbbbbb", "bbbbbBBbbbbbbbbb", "bbbbbbbbbbbbBBbb", "bbbbbbbbbbbBbbBb",
        "bbbbBBbbbbbbbbbB", "bbbBbbBbbbbbbbbb", "bbbbbbbBbbbbbbbb", "bbbbbbbbbbbbbbbb"],
    3: [  # sand
        "yyyyyyyyyyyyyyyy", "yyyyynyyyyyyyyyy", "yyyyyyyyyyyynyyy", "ynyyyyyyyyyyyyyy",
        "yyyyyyyynyyyyyyy", "yyyyyyyyyyyyyyny", "yyynyyyyyyyyyyyy", "yyyyyyyyyynyyyyy",
        "yyyyyyyyyyyyyyyy", "yyyyynyyyyyyyyyy", "ynyyyyyyyyyynyyy", "yyyyyyyyyyyyyyyy",
        "yyyyyyyynyyyyyyy", "yyynyyyyyyyyyyny", "yyyyyyyyyyyyyyyy", "yyyyyyynyyyyyyyy"],
    4: [  # brick wall
        "llllllllllllllll", "rrrrrrrlrrrrrrrl", "rrrrrrrlrrrrrrrl", "rrrrrrrlrrrrrrrl",
        "llllllllllllllll", "rrrlrrrrrrrlrrrr", "rrrlrrrrrrrlrrrr", "rrrlrrrrrrrlrrrr",
        "llllllllllllllll", "rrrrrrrlrrrrrrrl", "rrrrrrrlrrrrrrrl", "rrrrrrrlrrrrrrrl",
        "llllllllllllllll", "rrrlrrrrrrrlrrrr", "rrrlrrrrrrrlrrrr", "rrrlrrrrrrrlrrrr"],
    5: [  # tree on grass
        "gggggGGGGGgggggg", "gggGGGGGGGGGgggg", "ggGGGGgGGGGGGggg", "gGGGGGGGGgGGGGgg",
        "gGGgGGGGGGGGGGgg", "GGGGGGGGGGGgGGGg", "GGGGGgGGGGGGGGGg", "gGGGGGGGGGGGGGgg",
        "gGGGGGGGgGGGGGgg", "ggGGGGGGGGGGGggg", "gggGGGGnGGGGgggg", "gggggggnnggggggg",
        "gggggggnnggggggg", "gggggggnnggggggg", "ggggggnnnngggggg", "gggggggggggggggg"],
    6: [  # stone path
        "dddddddddddddddd", "dlldddddllldddld", "dlllddddllllddld", "ddlldddddllddddd",
        "dddddlllddddddld", "dddddllllddddddd", "ddlddlllddddlldd", "dllldddddddllldd",
        "ddlddddllldddldd", "ddddddlllllddddd", "dllddddllldddddd", "dlllddddddddllld",
        "ddlddllddddddlld", "dddddllldddddddd", "dlldddddddllldld", "dddddddddddddddd"],
    7: [  # flowers on grass
        "gggggggggggggggg", "ggRgggggggggyggg", "gRwRggggggggggyg", "ggRggggGgggggggg",
        "ggGgggggggRggggg", "gggggggggRwRgggg", "ggggyggggGRggggg", "gggyggggggGggggg",
        "ggggggggggggggRg", "gRggggggggggggwR", "RwRgggggygggggRg", "gRgggggyggggggGg",
        "gGgggggggggggggg", "ggggggRggggggyGg", "gggggRwRgggggggg", "ggggggRggggggggg"],
    8: [  # roof tiles
        "RRRRRRRRRRRRRRRR", "rrrrrrrrrrrrrrrr", "RRRRrRRRRRRrRRRR", "RRRRrRRRRRRrRRRR",
        "rrrrrrrrrrrrrrrr", "RRrRRRRRrRRRRRrR", "RRrRRRRRrRRRRRrR", "rrrrrrrrrrrrrrrr",
        "RRRRrRRRRRRrRRRR", "RRRRrRRRRRRrRRRR", "rrrrrrrrrrrrrrrr", "RRrRRRRRrRRRRRrR",
        "RRrRRRRRrRRRRRrR", "rrrrrrrrrrrrrrrr", "RRRRrRRRRRRrRRRR", "nnnnnnnnnnnnnnnn"],
}

for n, pixels in TILES.items():
    assert len(pixels) == 16 and all(len(row) == 16 for row in pixels), n
    drawtile(n, pixels)

# The landscape, 20 x 11 cells: digits are tiles.
MAP = [
    "22233111111111111111",
    "22231115111888811151",
    "22233111111444417111",
    "22223311511444411111",
    "22222366666646666666",
    "22223311111111111711",
    "22233117111151111111",
    "22231111111111511111",
    "22233151117111111511",
    "22223311111111111111",
    "22222331151111711151",
]
if "--tiles-only" not in sys.argv:
    # A 1 x 1 cluster: the map editor's buffer is then one cell, and the right
    # button paints the current tile.
    steps.append("drag left 69 66 10 10")
    for i, tile in enumerate(sorted({ch for row in MAP for ch in row})):
        if i > 0:
            steps.append("key t")  # back to the tile editor for the next tile
        choosetile(int(tile))
        steps.append("key p")
        for y, row in enumerate(MAP):
            for x0, x1 in runs(row, tile):
                stroke(mapcell(x0, y), mapcell(x1, y))

    # The map grows to 4 x 4 views through the overview, each view a copy of
    # the first, placed from the buffer; then trees and flowers here and there.
    BLOCKS = 4
    OVERVIEW = 16
    steps.append("drag left 8 8 312 168")  # the whole view into the buffer
    steps.append("key w")
    steps.append(f"drag right {OVERVIEW} {OVERVIEW} {OVERVIEW + 20 * BLOCKS} "
                 f"{OVERVIEW + 11 * BLOCKS}")
    steps.append("key y")  # Resize Map ?

    def viewat(bx, by):
        """From the overview, the map editor with the view on block (bx, by)."""
        steps.append(f"click left {OVERVIEW + bx * 20 + 10} {OVERVIEW + by * 11 + 5}")

    for by in range(BLOCKS):
        for bx in range(BLOCKS):
            if (bx, by) == (0, 0):
                continue
            viewat(bx, by)
            steps.append("click right 8 8")
            steps.append("key w")

    rng = random.Random(7)
    grass = [(x, y) for y, row in enumerate(MAP) for x, ch in enumerate(row) if ch == "1"]
    for by in range(BLOCKS):
        for bx in range(BLOCKS):
            viewat(bx, by)
            for source in [(7, 1), (15, 2)]:  # a tree, then flowers: the current tile
                steps.append("click left %d %d" % mapcell(*source))
                for x, y in rng.sample(grass, 3):
                    stroke(mapcell(x, y), mapcell(x, y))
            steps.append("key w")
    viewat(0, 0)
    steps.append("key m")
    steps.append("key t")

steps += ["key f", "key s", "wait 2", "key f", "key q", "wait 2"]
sys.stdout.write("\n".join(steps) + "\n")
