#!/bin/bash
# Starts the editor under a virtual X server, closes its title box, draws a
# dot, sends it a signal (TERM by default) and prints how long it took to end,
# its exit status and where its rescue copy went; five runs.
#   scripts/measure-stop.sh [SIGNAL [BINARY]]    (default: TERM build/mosarix)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
signal="${1:-TERM}"
binary="$(realpath "${2:-$root/build/mosarix}")"

# shellcheck source=scripts/xvfb-common.sh
source "$root/scripts/xvfb-common.sh"
startxvfb

now() { date +%s%N; }
for run in 1 2 3 4 5; do
    rm -f "$workdir"/*
    (cd "$workdir" && DISPLAY="$display" exec "$binary" </dev/null >/dev/null 2>"$workdir/err") &
    app=$!
    sleep 1.5
    # The window is 960 x 600 in the middle of the screen: past the title box,
    # then a right click on the Edit Tile.
    x mousemove 640 512 key x >/dev/null 2>&1
    sleep 0.3
    x mousemove $((160 + 130 * 3)) $((212 + 18 * 3)) click 3 >/dev/null 2>&1
    sleep 0.3
    start=$(now)
    kill -s "$signal" "$app"
    status=0
    wait "$app" || status=$?
    end=$(now)
    app=""
    printf "run %d: ended %d ms after SIG%s with status %d; %s\n" "$run" \
        $(((end - start) / 1000000)) "$signal" "$status" "$(tr -d '\n' <"$workdir/err")"
done
