"""PCX fixtures and their decoding by Pillow, for the import tests.

  pcxpictures.py png OUT W H SEED     a palette PNG of the test pattern
  pcxpictures.py ppm OUT W H SEED     the same pattern as a PPM (RGB)
  pcxpictures.py pcx OUT W H SEED     the pattern written as PCX by Pillow
  pcxpictures.py decode IN            Pillow's reading of a PCX file to stdout:
                                      "W H\n", W x H indices, 768 palette bytes
"""

import sys

from PIL import Image


def pattern(width, height, seed):
    """Every index from 0 to 255 appears once the picture has 256 pixels."""
    image = Image.new("P", (width, height))
    image.putpalette(
        [c for i in range(256) for c in (i, 255 - i, (i * 37 + seed) % 256)])
    image.putdata([(x * 7 + y * 13 + seed) % 256
                   for y in range(height) for x in range(width)])
    return image


def main(argv):
    command = argv[1]
    if command == "decode":
        image = Image.open(argv[2])
        image.load()
        out = sys.stdout.buffer
        out.write(b"%d %d\n" % image.size)
        out.write(image.tobytes())
        palette = image.getpalette() or []
        out.write(bytes((palette + [0] * 768)[:768]))
        return
    out, width, height, seed = argv[2], int(argv[3]), int(argv[4]), int(argv[5])
    image = pattern(width, height, seed)
    if command == "png":
        image.save(out, "PNG")
    elif command == "ppm":
        image.convert("RGB").save(out, "PPM")
    elif command == "pcx":
        image.save(out, "PCX")
    else:
        sys.exit("unknown command " + command)


main(sys.argv)
