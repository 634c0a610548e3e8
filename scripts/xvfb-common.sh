# shellcheck shell=bash
# Sourced by the measuring scripts: a virtual X server on a free display, a
# work folder, and the program under test stopped before its server.
#   startxvfb    sets display, workdir and xvfb, and cleans up on exit
#   app          the program's process id, once started; stopapp ends it
#   x ARGS...    xdotool on the virtual display

startxvfb() {
    display=""
    local n
    for n in $(seq 90 140); do
        if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=":$n"; break; fi
    done
    [[ -n "$display" ]] || { echo "no free X display number" >&2; exit 1; }
    workdir="$(mktemp -d)"
    Xvfb "$display" -noreset -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb=$!
    app=""
    trap cleanup EXIT
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
}

# The program goes before its X server: one whose display vanishes can hang on exit.
stopapp() {
    if [[ -n "$app" ]]; then
        kill "$app" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
        app=""
    fi
}

cleanup() {
    stopapp
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$workdir"
}

x() { DISPLAY="$display" xdotool "$@"; }
