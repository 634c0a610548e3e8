#!/usr/bin/python3
"""Checks that the scalable icon is the small icon's tile: one square path per
pixel, each filled with the colour that pixel has.
Usage: scripts/check-svg-icon.py ICON.svg ICON-16.png"""
import re
import sys
import xml.etree.ElementTree as ElementTree

from PIL import Image


def squares(svg):
    drawn = {}
    for path in ElementTree.parse(svg).getroot():
        colour = path.get("fill").lstrip("#").lower()
        for x, y in re.findall(r"M(\d+) (\d+)h1v1h-1z", path.get("d")):
            drawn[(int(x), int(y))] = colour
    return drawn


def main():
    drawn = squares(sys.argv[1])
    picture = Image.open(sys.argv[2]).convert("RGB")
    wrong = [(x, y) for y in range(picture.height) for x in range(picture.width)
             if drawn.get((x, y)) != "%02x%02x%02x" % picture.getpixel((x, y))]
    if wrong or len(drawn) != picture.width * picture.height:
        sys.exit("%s: %d of %d pixels differ from %s" %
                 (sys.argv[1], len(wrong), picture.width * picture.height, sys.argv[2]))


main()
