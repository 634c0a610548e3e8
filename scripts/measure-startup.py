#!/usr/bin/env python3
"""Launch-to-window time of the editor against a bare SDL window opened the
same way (the same hints, a hidden window shown, its surface filled and
updated once), on a virtual X server.

The time runs from starting the process to the X server mapping its window,
seen as a MapNotify on the root window; each program is started 10 times and
the median is printed. The bare window is compiled from the source below
with the system C compiler.

    scripts/measure-startup.py [BINARY]        (default: build/mosarix)
"""
import ctypes
import os
import statistics
import subprocess
import sys
import tempfile
import time

import virtualx
from virtualx import x11

BINARY = virtualx.binary()
RUNS = 10

BARE = r"""
#include <SDL.h>
int main(void) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     960, 600, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!w) return 1;
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StopTextInput();
    SDL_ShowWindow(w);
    SDL_Surface* s = SDL_GetWindowSurface(w);
    SDL_FillRect(s, NULL, 0);
    SDL_UpdateWindowSurface(w);
    SDL_Event e;
    while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {}
    return 0;
}
"""

x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
SUBSTRUCTURE_NOTIFY = 1 << 19
MAP_NOTIFY = 19


def launch(display, command, env, workdir):
    """Milliseconds from starting the command to its window's MapNotify."""
    event = ctypes.create_string_buffer(192)
    while x11.XPending(display):
        x11.XNextEvent(display, event)
    start = time.perf_counter()
    app = subprocess.Popen(command, cwd=workdir, env=env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            if time.perf_counter() - start > 5:
                sys.exit(f"no window from {command[0]}")
            if not x11.XPending(display):
                time.sleep(0.0002)
                continue
            x11.XNextEvent(display, event)
            if ctypes.c_int.from_buffer(event).value == MAP_NOTIFY:
                return (time.perf_counter() - start) * 1000
    finally:
        app.kill()
        app.wait()


def main():
    workdir = tempfile.mkdtemp()
    with virtualx.xvfb() as name:
        bare = os.path.join(workdir, "bare")
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], capture_output=True,
                               text=True, check=True).stdout.split()
        subprocess.run(["cc", "-O2", "-x", "c", "-", "-o", bare] + flags, input=BARE, text=True, check=True)
        display = x11.XOpenDisplay(name.encode())
        x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY)
        x11.XFlush(display)
        env = dict(os.environ, DISPLAY=name)
        for label, command in (("mosarix", [BINARY]), ("bare SDL window", [bare])):
            times = sorted(launch(display, command, env, workdir) for _ in range(RUNS))
            print(f"{label}: launch to window median {statistics.median(times):.1f} ms "
                  f"(fastest {times[0]:.1f}, slowest {times[-1]:.1f}) over {RUNS} starts")


main()
