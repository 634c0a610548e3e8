"""A map for Tiled's own command line to read and write, made from the
colours of a GIMP palette, and the comparison of two renderings of it.

  tiledfixture.py make FOLDER PALETTE.gpl FORMAT FORM
  tiledfixture.py compare OURS.png REFERENCE.png

make writes into FOLDER two tilesets, a.tsj (JSON; 300 tiles of 16 x 16 in
a.png, magenta as its colour key) and b.tsx (TSX; 24 tiles with margin 2
and spacing 1 in b.png, some pixels transparent), and the map fixture.tmx
(FORM tmx) or fixture.tmj (FORM json), 12 x 9 cells: a ground layer of
tiles of a.tsj turned every one of the eight ways, with empty cells; a
detail layer in a group, of flipped tiles of b.tsx; and a hidden layer.
FORMAT is the layers' data: xml (TMX only), csv, base64, zlib, gzip, zstd.

compare prints how many pixels differ at 6 bits a component, a transparent
pixel of REFERENCE standing for black.
"""

import base64
import gzip
import json
import os
import struct
import subprocess
import sys
import zlib

from PIL import Image

COLUMNS, ROWS, SIZE = 12, 9, 16
KEY = (255, 0, 255)
FLIPS = 0xE0000000


def palette(path):
    colours = []
    for line in open(path):
        parts = line.split()
        if len(parts) >= 3 and all(p.isdigit() for p in parts[:3]):
            colours.append(tuple(int(p) for p in parts[:3]))
    return colours


def sheet_a(colours):
    image = Image.new("RGB", (20 * SIZE, 15 * SIZE))
    for t in range(300):
        for y in range(SIZE):
            for x in range(SIZE):
                if (x + 2 * y + t) % 7 == 0:
                    colour = KEY
                else:
                    colour = colours[16 + (x * 5 + y * 11 + t * 13) % 200]
                image.putpixel((t % 20 * SIZE + x, t // 20 * SIZE + y), colour)
    return image


def sheet_b(colours):
    image = Image.new("RGBA", (2 * 2 + 6 * SIZE + 5, 2 * 2 + 4 * SIZE + 3), (0, 0, 0, 0))
    for t in range(24):
        left = 2 + t % 6 * (SIZE + 1)
        top = 2 + t // 6 * (SIZE + 1)
        for y in range(SIZE):
            for x in range(SIZE):
                if (x * y + t) % 5 == 0:
                    continue
                colour = colours[16 + (x * 7 + y * 3 + t * 17) % 200]
                image.putpixel((left + x, top + y), colour + (255,))
    return image


def layers():
    cells = range(COLUMNS * ROWS)
    ground = [0 if i % 10 == 3 else (1 + i * 7 % 300) | (i % 8) << 29 for i in cells]
    detail = [(301 + i * 5 % 24) | (i // 3 % 8) << 29 if i % 3 == 0 else 0 for i in cells]
    hidden = [1] * len(cells)
    return ground, detail, hidden


def packed(gids, fmt):
    raw = struct.pack("<%dI" % len(gids), *gids)
    if fmt == "zlib":
        raw = zlib.compress(raw)
    elif fmt == "gzip":
        raw = gzip.compress(raw)
    elif fmt == "zstd":
        raw = subprocess.run(["zstd", "-q", "-c"], input=raw, capture_output=True,
                             check=True).stdout
    return base64.b64encode(raw).decode()


def tmxdata(gids, fmt):
    if fmt == "xml":
        return "<data>\n" + "".join('   <tile gid="%d"/>\n' % g for g in gids) + "  </data>"
    if fmt == "csv":
        return '<data encoding="csv">\n' + ",".join(map(str, gids)) + "\n</data>"
    compression = '' if fmt == "base64" else ' compression="%s"' % fmt
    return '<data encoding="base64"%s>%s</data>' % (compression, packed(gids, fmt))


def tmxmap(fmt):
    ground, detail, hidden = layers()

    def layer(number, name, gids, extra=""):
        return (' <layer id="%d" name="%s" width="%d" height="%d"%s>\n  %s\n </layer>\n'
                % (number, name, COLUMNS, ROWS, extra, tmxdata(gids, fmt)))

    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" '
            'renderorder="right-down" width="%d" height="%d" tilewidth="%d" tileheight="%d" '
            'infinite="0" nextlayerid="5" nextobjectid="1">\n'
            ' <tileset firstgid="1" source="a.tsj"/>\n'
            ' <tileset firstgid="301" source="b.tsx"/>\n'
            % (COLUMNS, ROWS, SIZE, SIZE)
            + layer(1, "ground", ground)
            + ' <group id="2" name="over">\n' + layer(3, "detail", detail) + ' </group>\n'
            + layer(4, "hidden", hidden, ' visible="0"')
            + '</map>\n')


def jsonmap(fmt):
    ground, detail, hidden = layers()

    def layer(number, name, gids, visible=True):
        entry = {"id": number, "name": name, "type": "tilelayer", "width": COLUMNS,
                 "height": ROWS, "x": 0, "y": 0, "opacity": 1, "visible": visible}
        if fmt == "csv":
            entry["data"] = gids
        else:
            entry["encoding"] = "base64"
            entry["data"] = packed(gids, fmt)
            if fmt != "base64":
                entry["compression"] = fmt
        return entry

    group = {"id": 2, "name": "over", "type": "group", "x": 0, "y": 0, "opacity": 1,
             "visible": True, "layers": [layer(3, "detail", detail)]}
    return json.dumps({
        "type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
        "renderorder": "right-down", "width": COLUMNS, "height": ROWS, "tilewidth": SIZE,
        "tileheight": SIZE, "infinite": False, "nextlayerid": 5, "nextobjectid": 1,
        "compressionlevel": -1,
        "tilesets": [{"firstgid": 1, "source": "a.tsj"}, {"firstgid": 301, "source": "b.tsx"}],
        "layers": [layer(1, "ground", ground), group, layer(4, "hidden", hidden, False)],
    }, indent=1)


def make(folder, palettepath, fmt, form):
    colours = palette(palettepath)
    a = sheet_a(colours)
    a.save(os.path.join(folder, "a.png"))
    b = sheet_b(colours)
    b.save(os.path.join(folder, "b.png"))
    with open(os.path.join(folder, "a.tsj"), "w") as out:
        json.dump({"type": "tileset", "version": "1.8", "tiledversion": "1.8.2",
                   "name": "ground", "tilewidth": SIZE, "tileheight": SIZE, "tilecount": 300,
                   "columns": 20, "margin": 0, "spacing": 0, "image": "a.png",
                   "imagewidth": a.size[0], "imageheight": a.size[1],
                   "transparentcolor": "#ff00ff"}, out, indent=1)
    with open(os.path.join(folder, "b.tsx"), "w") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                  '<tileset version="1.8" tiledversion="1.8.2" name="detail" tilewidth="16" '
                  'tileheight="16" spacing="1" margin="2" tilecount="24" columns="6">\n'
                  ' <image source="b.png" width="%d" height="%d"/>\n</tileset>\n' % b.size)
    name = "fixture.tmx" if form == "tmx" else "fixture.tmj"
    with open(os.path.join(folder, name), "w") as out:
        out.write(tmxmap(fmt) if form == "tmx" else jsonmap(fmt))


def compare(ours, reference):
    a = Image.open(ours).convert("RGB")
    b = Image.open(reference).convert("RGBA")
    if a.size != b.size:
        print("sizes %s and %s" % (a.size, b.size))
        return
    wrong = 0
    for p, q in zip(a.getdata(), b.getdata()):
        expected = (0, 0, 0) if q[3] == 0 else tuple(c >> 2 for c in q[:3])
        wrong += tuple(c >> 2 for c in p) != expected
    print(wrong)


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(*sys.argv[2:])
    else:
        compare(*sys.argv[2:])
