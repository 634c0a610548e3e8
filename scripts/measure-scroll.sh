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

display=""
for n in $(seq 90 140); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=":$n"; break; fi
done
[[ -n "$display" ]] || { echo "no free X display number" >&2; exit 1; }

workdir="$(mktemp -d)"
cp "$root/examples/example.dat" "$workdir/tiles.dat"
Xvfb "$display" -noreset -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
    if [[ -n "$app" ]]; then
        kill "$app" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$app" 2>/dev/null || true
    fi
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
x() { DISPLAY="$display" xdotool "$@"; }

(cd "$workdir" && DISPLAY="$display" exec "$binary" </dev/null >/dev/null 2>"$workdir/log") &
app=$!
sleep 2
eval "$(x search --name '^MOSARIX$' getwindowgeometry --shell | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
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
