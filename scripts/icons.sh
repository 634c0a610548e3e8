#!/bin/bash
# Renders the program's icons from the tile drawn in the editor: tile 1 of
# packaging/icons/mosarix-icon.dat, enlarged by whole pixels to each size, and
# as a scalable picture of one square path per pixel, a path per colour.
# With --draw the data file is first drawn again by the editor itself from
# packaging/icons/draw-icon.script.
# Usage: scripts/icons.sh [--draw] [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
draw=0
if [[ "${1:-}" == "--draw" ]]; then
    draw=1
    shift
fi
build="${1:-$root/build}"
icons="$root/packaging/icons"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [[ $draw -eq 1 ]]; then
    (cd "$work" && "$build/mosarix-script" "$icons/draw-icon.script" mosarix-icon.dat >/dev/null)
    cp "$work/mosarix-icon.dat" "$icons/mosarix-icon.dat"
fi

"$build/mosarix-tool" sheet "$icons/mosarix-icon.dat" "$work/sheet.png" --columns 2 --used
for size in 16 32 48 64 128 256; do
    convert "$work/sheet.png" -crop 16x16+16+0 +repage -scale "${size}x${size}" -strip \
        -define png:exclude-chunks=date,time "PNG32:$icons/mosarix-$size.png"
done
# The page's maskable icon: the tile inside the middle 80 %, which every
# shape a desktop cuts it to keeps, on black.
convert "$work/sheet.png" -crop 16x16+16+0 +repage -scale 144x144 -background black \
    -gravity center -extent 256x256 -strip -define png:exclude-chunks=date,time \
    "PNG32:$icons/mosarix-maskable-256.png"
convert "$work/sheet.png" -crop 16x16+16+0 +repage txt:- | awk '
    NR == 1 { next }
    {
        split($1, at, /[,:]/)
        colour = $3
        paths[colour] = paths[colour] sprintf("M%d %dh1v1h-1z", at[1], at[2])
        if (!(colour in seen)) { seen[colour] = 1; order[++colours] = colour }
    }
    END {
        print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 16 16\" shape-rendering=\"crispEdges\">"
        for (i = 1; i <= colours; i++)
            printf "<path fill=\"%s\" d=\"%s\"/>\n", order[i], paths[order[i]]
        print "</svg>"
    }' >"$icons/mosarix.svg"
# The window's own icon, the same 16 x 16 pixels, as source for the window host.
convert "$work/sheet.png" -crop 16x16+16+0 +repage txt:- | awk '
    NR == 1 { next }
    {
        pixels[n++] = "0xFF" substr($3, 2, 6)
    }
    END {
        print "// The window'"'"'s icon: tile 1 of packaging/icons/mosarix-icon.dat, the tile the"
        print "// packaged icons come from, as 0xAARRGGBB row by row. Written by scripts/icons.sh."
        print "#pragma once"
        print ""
        print "#include <cstdint>"
        print ""
        print "namespace sdlhost {"
        print ""
        print "inline constexpr int WINDOWICONSIZE = 16;"
        print "inline constexpr std::uint32_t windowicon[WINDOWICONSIZE * WINDOWICONSIZE] = {"
        for (i = 0; i < n; i += 8) {
            line = "   "
            for (j = i; j < i + 8 && j < n; j++) line = line " " pixels[j] ","
            print line
        }
        print "};"
        print ""
        print "} // namespace sdlhost"
    }' >"$root/src/platform/sdlhost/windowicon.h"
echo "icons written to $icons and src/platform/sdlhost/windowicon.h"
