#!/bin/bash
# The README's pictures: each screen of the editor, shot by mosarix-script
# with the example data file loaded, enlarged 2x by whole pixels into
# docs/screens/.
# Usage: scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="$root/docs/screens"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
cp "$root/examples/example.dat" "$work/example.dat"
# An outside program's PCX picture for the import screens: a corner of the
# example's map, small enough to import.
"$build/mosarix-tool" render "$work/example.dat" "$work/map.png"
convert "$work/map.png" -crop 256x160+0+0 +repage -type Palette "$work/landscape.pcx"

# shot NAME STEPS...: runs the steps after the title box, shoots, and ends.
shot() {
    local name="$1"
    shift
    {
        echo "key x"
        echo "wait 2"
        printf '%s\n' "$@"
        echo "shot $name.png"
        echo "close"
        echo "key y"
    } >"$work/$name.script"
    (cd "$work" && "$build/mosarix-script" "$name.script" example.dat >/dev/null) || {
        local status=$?
        # 3: the last answer was not needed, the program had ended already.
        [[ $status -eq 3 ]] || { echo "screenshots: $name failed ($status)" >&2; exit 1; }
    }
    convert "$work/$name.png" -scale 200% -strip -define png:exclude-chunks=date,time \
        "$out/$name.png"
    echo "docs/screens/$name.png"
}

shot tileeditor "click left 259 96" "move 300 150"
shot help "click left 259 96" "move 150 30" "key F1"
shot mapeditor "key p" "move 200 100"
shot overview "key p" "key w" "move 60 40"
shot hueeditor "key h" "click left 59 85" "move 200 150"
importlandscape=("key f" "key i")
for _ in $(seq 10); do importlandscape+=("key Backspace"); done
importlandscape+=("type landscape.pcx" "key Enter")
shot pcximage "${importlandscape[@]}" "move 290 180"
shot pcxtiles "${importlandscape[@]}" "drag left 16 32 80 80" "click right 200 72" "move 204 76"

# The tile editor with its areas named, for the README's first steps: the
# screen at 3x, each area framed and labelled; zoom mode beside it for the
# Zoomed Cluster. Each area in screen pixels: its corners, then where its
# label's text begins (the left end of its baseline), then the label.
label() {
    local picture="$1"
    shift
    local args=(-fill none -stroke '#FF40FF' -strokewidth 3)
    local area
    for area in "$@"; do
        read -r x1 y1 x2 y2 lx ly text <<<"$area"
        args+=(-fill none -stroke '#FF40FF' -draw "rectangle $((x1 * 3)),$((y1 * 3)) $((x2 * 3 + 2)),$((y2 * 3 + 2))")
        args+=(-stroke none -fill white -undercolor '#000000C8' -annotate "+$((lx * 3))+$((ly * 3))" " $text ")
    done
    convert "$picture" -scale 300% -font DejaVu-Sans-Bold -pointsize 22 "${args[@]}" "$picture"
}
areas() {
    local name="$1"
    shift
    (cd "$work" && printf '%s\n' "key x" "wait 2" "$@" "shot $name.png" "close" "key y" >"$name.script" &&
        "$build/mosarix-script" "$name.script" example.dat >/dev/null) || [[ $? -eq 3 ]]
}
areas plain "click left 259 96" "move 318 199"
areas zoomed "click left 259 96" "key z" "move 318 199"
label "$work/plain.png" \
    "1 0 69 65 4 62 Cluster" \
    "108 0 117 65 52 78 Recent colours" \
    "124 0 189 65 127 10 Edit Tile" \
    "124 67 189 80 192 77 Draw mode" \
    "223 0 319 41 226 50 Menus" \
    "223 11 271 20 186 19 More →" \
    "0 85 112 183 3 150 Colour Map" \
    "126 85 319 167 170 150 Tile Selection" \
    "0 189 319 199 222 197 Message line"
label "$work/zoomed.png" \
    "124 55 316 183 170 120 Zoomed Cluster"
convert "$work/plain.png" -size 24x600 xc:white "$work/zoomed.png" +append \
    -strip -define png:exclude-chunks=date,time "$out/tileeditor-areas.png"
echo "docs/screens/tileeditor-areas.png"
