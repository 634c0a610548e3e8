#!/bin/bash
# Starts the editor under a virtual X server, closes its title box with a key,
# leaves it alone, and prints the CPU it used over 10 s of idleness and its
# resident memory.
#   scripts/measure-idle.sh [BINARY [ARGS...]]    (default: build/mosarix)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$(realpath "${1:-$root/build/mosarix}")"
[[ $# -gt 0 ]] && shift
settle=3
window=10

display=""
for n in $(seq 90 140); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=":$n"; break; fi
done
[[ -n "$display" ]] || { echo "no free X display number" >&2; exit 1; }

workdir="$(mktemp -d)"
Xvfb "$display" -noreset -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
app=""
# The program goes before its X server: one whose display vanishes can hang on exit.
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

(cd "$workdir" && DISPLAY="$display" exec "$binary" "$@" </dev/null >/dev/null 2>&1) &
app=$!
sleep "$settle"
DISPLAY="$display" xdotool mousemove 640 512 key x >/dev/null 2>&1 || true
sleep 1
kill -0 "$app" 2>/dev/null || { echo "the program ended early" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$window"
after=$(ticks)
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$app/status")
threads=$(awk '/^Threads/ {print $2}' "/proc/$app/status")
awk -v t=$((after - before)) -v hz="$hz" -v w="$window" -v rss="$rss" -v th="$threads" 'BEGIN {
    printf "idle CPU over %d s: %.2f %% of one core (%d ticks at %d/s)\n", w, 100 * t / hz / w, t, hz
    printf "resident memory: %.1f MiB (%d kB), threads: %d\n", rss / 1024, rss, th
}'
