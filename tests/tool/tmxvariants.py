"""TMX maps made from one that mosarix-tool wrote (CSV layer, embedded
tileset), by hand as the TMX format lays them out.

  tmxvariants.py KIND IN.tmx OUT.tmx

KIND: base64, zlib, gzip, zstd (base64 layers, plain or compressed); tsx (the
tileset in tiles/set.tsx, its picture named from there); empty (every third
cell empty, gid 0); flipped (one cell flipped); manyflipped (every cell
flipped one of eight ways); objects (an object layer after the tile
layer); twotilesets; twolayers;
infinite; hexagonal; smalltiles (the map's tiles said to be 8 x 8); outside
(a gid past the tileset); short (a layer of one cell too few).
"""

import base64
import gzip
import os
import re
import struct
import subprocess
import sys
import zlib


def cells(text):
    data = re.search(r'<data encoding="csv">(.*?)</data>', text, re.S)
    return data, [int(v) for v in data.group(1).replace("\n", "").split(",")]


def withcells(text, data, gids, attributes='encoding="csv"', body=None):
    if body is None:
        rows = []
        width = int(re.search(r'<map [^>]*width="(\d+)"', text).group(1))
        for i in range(0, len(gids), width):
            rows.append(",".join(map(str, gids[i:i + width])))
        body = "\n" + ",\n".join(rows) + "\n"
    return text[:data.start()] + "<data %s>%s</data>" % (attributes, body) + text[data.end():]


def packed(gids, compression):
    raw = struct.pack("<%dI" % len(gids), *gids)
    if compression == "zlib":
        return zlib.compress(raw)
    if compression == "gzip":
        return gzip.compress(raw)
    if compression == "zstd":
        return subprocess.run(["zstd", "-q", "-c"], input=raw, capture_output=True,
                              check=True).stdout
    return raw


def main(kind, source, target):
    text = open(source).read()
    data, gids = cells(text)
    folder = os.path.dirname(os.path.abspath(target))
    if kind in ("base64", "zlib", "gzip", "zstd"):
        attributes = 'encoding="base64"'
        if kind != "base64":
            attributes += ' compression="%s"' % kind
        body = "\n   " + base64.b64encode(packed(gids, kind)).decode() + "\n  "
        text = withcells(text, data, gids, attributes, body)
    elif kind == "tsx":
        tileset = re.search(r' <tileset firstgid="1" (.*?)>\n(.*?) </tileset>\n', text, re.S)
        os.makedirs(os.path.join(folder, "tiles"), exist_ok=True)
        image = re.search(r'source="([^"]*)"', tileset.group(2)).group(1)
        inner = tileset.group(2).replace('source="%s"' % image, 'source="../%s"' % image)
        with open(os.path.join(folder, "tiles", "set.tsx"), "w") as tsx:
            tsx.write('<?xml version="1.0" encoding="UTF-8"?>\n<tileset version="1.8" %s>\n%s'
                      '</tileset>\n' % (tileset.group(1), inner))
        text = text[:tileset.start()] + ' <tileset firstgid="1" source="tiles/set.tsx"/>\n' + \
            text[tileset.end():]
    elif kind == "empty":
        text = withcells(text, data, [0 if i % 3 == 0 else g for i, g in enumerate(gids)])
    elif kind == "flipped":
        gids[5] |= 0x80000000
        text = withcells(text, data, gids)
    elif kind == "manyflipped":
        gids = [g | (i % 8) << 29 for i, g in enumerate(gids)]
        text = withcells(text, data, gids)
    elif kind == "objects":
        layer = re.search(r' <layer .*? </layer>\n', text, re.S).group(0)
        text = text.replace(layer, layer + ' <objectgroup id="9" name="things"/>\n')
    elif kind == "outside":
        gids[7] = 257
        text = withcells(text, data, gids)
    elif kind == "short":
        text = withcells(text, data, gids[:-1])
    elif kind == "twotilesets":
        tileset = re.search(r' <tileset .*? </tileset>\n', text, re.S).group(0)
        text = text.replace(tileset, tileset + tileset.replace('firstgid="1"', 'firstgid="257"'))
    elif kind == "twolayers":
        layer = re.search(r' <layer .*? </layer>\n', text, re.S).group(0)
        second = layer.replace('id="1" name="map"', 'id="2" name="overlay"')
        text = text.replace(layer, layer + second)
    elif kind == "infinite":
        text = text.replace('infinite="0"', 'infinite="1"')
    elif kind == "hexagonal":
        text = text.replace('orientation="orthogonal"', 'orientation="hexagonal"')
    elif kind == "smalltiles":
        text = re.sub(r'(<map [^>]*)tilewidth="\d+" tileheight="\d+"',
                      r'\1tilewidth="8" tileheight="8"', text)
    else:
        sys.exit("unknown kind " + kind)
    with open(target, "w") as out:
        out.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
