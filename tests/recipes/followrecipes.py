#!/usr/bin/python3
"""Follows the recipes of docs/ as a newcomer would, into a folder of the build.

    followrecipes.py SOURCE OUT

From docs/adding-a-screen.md: every block marked <!-- test: file NAME -->
becomes OUT/NAME, and the block marked <!-- test: registration line -->
OUT/about/registration.inc. From docs/layers.md: OUT/layers.md is the file
with the screens' row of its order replaced by the block marked
<!-- test: layer row -->, and OUT/picturereaders.cpp is
src/formats/picturereaders.cpp with the block marked
<!-- test: picture reader row --> added to the table and its reader declared
(as the header of the reader's own file would).
"""

import os
import re
import sys

MARKER = re.compile(r"^<!-- test: (.*) -->$")


def marked(path):
    """{marker: block text} for each marked fenced or indented block."""
    with open(path, encoding="utf-8") as text:
        lines = text.read().splitlines()
    blocks = {}
    for i, line in enumerate(lines):
        match = MARKER.match(line)
        if not match or i + 1 >= len(lines):
            continue
        body = []
        if lines[i + 1].startswith("```"):
            for inner in lines[i + 2 :]:
                if inner.startswith("```"):
                    break
                body.append(inner)
        else:
            for inner in lines[i + 1 :]:
                if not inner.startswith("    "):
                    break
                body.append(inner[4:])
        blocks[match.group(1)] = "\n".join(body) + "\n"
    return blocks


def need(blocks, name, doc):
    if name not in blocks:
        sys.exit(f"{doc}: no block marked <!-- test: {name} -->")
    return blocks[name]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def screenrecipe(source, out):
    doc = os.path.join(source, "docs", "adding-a-screen.md")
    blocks = marked(doc)
    for name, text in blocks.items():
        if name.startswith("file "):
            write(os.path.join(out, name[len("file ") :]), text)
    write(os.path.join(out, "about", "registration.inc"), need(blocks, "registration line", doc))


def layerorder(source, out, row):
    with open(os.path.join(source, "docs", "layers.md"), encoding="utf-8") as text:
        lines = text.read().splitlines()
    start = lines.index("Top first:")
    for i in range(start, len(lines)):
        if lines[i].startswith("    src/tileeditor "):
            lines[i] = "    " + row.rstrip("\n")
            break
    else:
        sys.exit("docs/layers.md: no screens' row in the order")
    write(os.path.join(out, "layers.md"), "\n".join(lines) + "\n")


def readerrow(source, out, row):
    reader = re.match(r'\s*\{\s*"[^"]*",\s*\d+,\s*(\w+),\s*(\w+),\s*(\w+)\s*\},?\s*$', row)
    if not reader:
        sys.exit("docs/layers.md: the picture reader row is not "
                 "{NAME, LENGTH, ACCEPTS, HEADER, DECODE},")
    with open(os.path.join(source, "src", "formats", "picturereaders.cpp"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    table = next((i for i, line in enumerate(lines) if "picturereaders() {" in line), None)
    if table is None:
        sys.exit("src/formats/picturereaders.cpp: no picturereaders() to add the row to")
    end = next((i for i in range(table, len(lines)) if lines[i].strip() == "};"), None)
    if end is None:
        sys.exit("src/formats/picturereaders.cpp: picturereaders() has no table")
    lines.insert(end, row.rstrip("\n"))
    accepts, header, decode = reader.groups()
    declarations = [
        f"int {accepts}(std::string_view start);",
        f"int {header}(std::FILE* file, pictureheader& header, std::string& error);",
        f"int {decode}(const char* name, const sizecheck& check, "
        "anypicture& picture, std::string& warning, std::string& error);",
    ]
    lines[table:table] = declarations + [""]
    write(os.path.join(out, "picturereaders.cpp"), "\n".join(lines) + "\n")


def main():
    source, out = sys.argv[1], sys.argv[2]
    screenrecipe(source, out)
    layers = marked(os.path.join(source, "docs", "layers.md"))
    layerorder(source, out, need(layers, "layer row", "docs/layers.md"))
    readerrow(source, out, need(layers, "picture reader row", "docs/layers.md"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
