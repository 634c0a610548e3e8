#!/bin/bash
# The editor's cost while it waits and while the pointer moves, in a real
# window on a virtual X server. One run reports:
#   - CPU over 10 s of idleness and over 200 pointer moves in 5 s, from the
#     scheduler's run time of all the program's threads (/proc/PID/task/*/schedstat;
#     the 10 ms ticks of utime are too coarse at these levels);
#   - wake-ups per second in both (times the scheduler ran the program);
#   - presents and bytes presented per move, from the logged build
#     (mosarix-logged beside the binary), moved the same way;
#   - resident memory and threads;
#   - where Tiled is installed, its CPU over the same moves across its window
#     (on a TMX map of a fresh data file made by mosarix-tool), beside the editor's.
#   scripts/measure-idle.sh [BINARY [ARGS...]]    (default: build/mosarix)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$(realpath "${1:-$root/build/mosarix}")"
[[ $# -gt 0 ]] && shift
logged="$(dirname "$binary")/mosarix-logged"
tool="$(dirname "$binary")/mosarix-tool"
settle=3
window=10
moves=200
moveseconds=5

# shellcheck source=scripts/xvfb-common.sh
source "$root/scripts/xvfb-common.sh"
startxvfb

# Starts a binary, passes its title box with a key and leaves the pointer on
# the window; sets app and the window's screen position left, top, scale.
launch() {
    (cd "$workdir" && DISPLAY="$display" exec "$@" </dev/null >/dev/null 2>"$workdir/log") &
    app=$!
    sleep "$settle"
    local geometry
    geometry="$(x search --name 'MOSARIX$' getwindowgeometry --shell 2>/dev/null | tail -n 5)"
    local X Y WIDTH HEIGHT
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=' <<<"$geometry")"
    scale=$(( WIDTH / 320 < HEIGHT / 200 ? WIDTH / 320 : HEIGHT / 200 ))
    left=$(( X + (WIDTH - 320 * scale) / 2 ))
    top=$(( Y + (HEIGHT - 200 * scale) / 2 ))
    x mousemove "$(( left + 160 * scale ))" "$(( top + 150 * scale ))" key x >/dev/null 2>&1 || true
    sleep 1
    kill -0 "$app" 2>/dev/null || { echo "the program ended early" >&2; exit 1; }
}

# Tiled on a map of its own folder; sets app and the window's place as launch does.
launchtiled() {
    local folder="$workdir/tiled"
    mkdir -p "$folder"
    "$tool" new "$folder/tiles.dat" --map 64x40 >/dev/null
    "$tool" tmx "$folder/tiles.dat" "$folder/map.tmx" >/dev/null
    (cd "$folder" && DISPLAY="$display" HOME="$folder" exec tiled map.tmx </dev/null >/dev/null 2>&1) &
    app=$!
    sleep 5
    local geometry X Y WIDTH HEIGHT
    geometry="$(x search --name '^map[.]tmx' getwindowgeometry --shell 2>/dev/null | tail -n 5)"
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=' <<<"$geometry")"
    scale=$(( WIDTH / 320 < HEIGHT / 200 ? WIDTH / 320 : HEIGHT / 200 ))
    left=$X
    top=$Y
    x mousemove "$(( left + 160 * scale ))" "$(( top + 150 * scale ))" >/dev/null 2>&1 || true
    sleep 1
    kill -0 "$app" 2>/dev/null || { echo "Tiled ended early" >&2; exit 1; }
}

# Run time in ns and times run, over all threads.
schedstat() { cat /proc/"$app"/task/*/schedstat | awk '{t += $1; n += $3} END {printf "%d %d\n", t, n}'; }
now() { date +%s%N; }

# 200 moves across the window, from screen pixel (20, 20) to (300, 180), in
# one xdotool run that sleeps between them.
movearguments() {
    local pause
    pause=$(awk -v s="$moveseconds" -v n="$moves" 'BEGIN {printf "%.4f", s / n}')
    x mousemove "$(( left + 20 * scale ))" "$(( top + 20 * scale ))"
    sleep 0.5
    for i in $(seq 1 "$moves"); do
        printf 'mousemove %d %d sleep %s ' \
            "$(( left + (20 + 280 * i / moves) * scale ))" \
            "$(( top + (20 + 160 * i / moves) * scale ))" "$pause"
    done
}

# Prints "CPU-percent wakeups-per-second" for a command run now.
measure() {
    local t0 w0 a b t1 w1
    read -r a b < <(schedstat); t0=$(now)
    "$@"
    read -r t1 w1 < <(schedstat); w1=$(( w1 - b )); t1=$(( t1 - a ))
    local elapsed=$(( $(now) - t0 ))
    awk -v t="$t1" -v w="$w1" -v e="$elapsed" 'BEGIN {printf "%.3f %.1f %.2f\n", 100 * t / e, w / (e / 1e9), e / 1e9}'
}

launch "$binary" "$@"
read -r idlecpu idlewake idleseconds < <(measure sleep "$window")
args="$(movearguments)"
# shellcheck disable=SC2086
read -r movecpu movewake moveseconds_ < <(measure x $args)
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$app/status")
threads=$(awk '/^Threads/ {print $2}' "/proc/$app/status")
stopapp

printf 'idle CPU over %.1f s: %s %% of one core, %s wake-ups/s\n' "$idleseconds" "$idlecpu" "$idlewake"
printf 'CPU over %d moves in %.1f s: %s %% of one core, %s wake-ups/s\n' "$moves" "$moveseconds_" "$movecpu" "$movewake"
printf 'resident memory: %.1f MiB (%d kB), threads: %d\n' "$(awk -v r="$rss" 'BEGIN {print r / 1024}')" "$rss" "$threads"

if command -v tiled >/dev/null && [[ -x "$tool" ]]; then
    launchtiled
    args="$(movearguments)"
    # shellcheck disable=SC2086
    read -r tiledcpu tiledwake tiledseconds < <(measure x $args)
    stopapp
    printf 'Tiled, the same moves across its window in %.1f s: %s %% of one core, %s wake-ups/s; MOSARIX %s of it\n' \
        "$tiledseconds" "$tiledcpu" "$tiledwake" "$(awk -v a="$movecpu" -v b="$tiledcpu" 'BEGIN {printf "%.3fx", a / b}')"
else
    echo "no Tiled (or no $tool): its CPU while the pointer moves not measured"
fi

if [[ -x "$logged" ]]; then
    launch "$logged" "$@"
    args="$(movearguments)"
    sleep 0.5
    start=$(wc -l <"$workdir/log")
    # shellcheck disable=SC2086
    x $args
    sleep 0.5
    tail -n +"$((start + 1))" "$workdir/log" | awk -v n="$moves" '
        $1 == "input" && $2 == "move" {m++}
        $1 == "present" {p++; r += $2; b += $3}
        END {printf "logged build, %d moves sent, %d seen: %.2f presents and %.0f bytes per move (%.2f rectangles per present)\n", n, m, p / n, b / n, p ? r / p : 0}'
    stopapp
else
    echo "no $logged: presents per move not measured"
fi
