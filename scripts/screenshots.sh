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
