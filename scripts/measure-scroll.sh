#!/bin/bash
# Edge scrolling in a real window on a virtual X server: opens the example
# map (80 x 44 cells) in the logged build of the editor, goes to the map
# editor, pushes the pointer past the window's right edge and prints the
# times between the frames that show a moved view (each redraws the whole
# view), which the 100 ms wait after every moving step sets.
#   scripts/measure-scroll.sh [LOGGED-BINARY]    (default: build/mosarix-logged)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$(realpath "${1:-$root/build/mosarix-logged}")"

# shellcheck source=scripts/xvfb-common.sh
source "$root/scripts/xvfb-common.sh"
startxvfb
cp "$root/examples/example.dat" "$workdir/tiles.dat"

(cd "$workdir" && DISPLAY="$display" exec "$binary" </dev/null >/dev/null 2>"$workdir/log") &
app=$!
sleep 2
eval "$(x search --name 'MOSARIX$' getwindowgeometry --shell | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
scale=$(( WIDTH / 320 < HEIGHT / 200 ? WIDTH / 320 : HEIGHT / 200 ))
left=$(( X + (WIDTH - 320 * scale) / 2 ))
top=$(( Y + (HEIGHT - 200 * scale) / 2 ))
# Past the title box, then to the map editor with the pointer under the view.
x mousemove "$(( left + 160 * scale ))" "$(( top + 195 * scale ))" key x
sleep 0.5
x key p
sleep 0.5
start=$(wc -l <"$workdir/log")
x mousemove "$(( left + 330 * scale ))" "$(( top + 80 * scale ))"
sleep 4
view=$(( 320 * scale * 176 * scale * 4 ))
tail -n +"$((start + 1))" "$workdir/log" | awk -v view="$view" '
    $1 == "present" && $3 >= view { t[n++] = $4 }
    END {
        if (n < 2) { print "fewer than two moved views seen"; exit 1 }
        line = ""
        for (i = 1; i < n; ++i) { d = t[i] - t[i - 1]; line = line " " d; s += d; if (i > 1) { r += d; m++ } }
        printf "%d frames with a moved view; ms between them:%s\n", n, line
        printf "mean %.1f ms; after the first, mean %.1f ms\n", s / (n - 1), m ? r / m : 0
    }'
