#!/usr/bin/env python3
"""Input-to-screen latency of the editor in a real window, beside a bare SDL
window's in the same run.

Starts the editor and the bare window (barewindow, built beside the editor)
under one virtual X server, one above the other, passes the editor's title
box, then in rounds that take turns presses a key again and again through
the X test extension and times how long until a pixel of the window
changes, reading that one pixel from the X server in a tight loop. For the
editor the key is "z" (zoom mode on and off); the bare window fills itself
with the other colour at any key. The CPU that each program used over its
presses (all its threads, from the scheduler) is given per press.

    scripts/measure-latency.py [BINARY]        (default: build/mosarix)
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
BARE = os.path.join(os.path.dirname(BINARY), "barewindow")
ROUNDS = 8
PRESSES = 10  # a round's, for each program

xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
ALLPLANES = 0xFFFFFFFF
ZPIXMAP = 2


def main():
    if not os.access(BARE, os.X_OK):
        sys.exit(f"no {BARE}: build the barewindow target")
    with virtualx.xvfb("1280x1280x24") as name:
        run(name)


def cpuns(pid):
    """Run time of all the process's threads so far, in ns."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as f:
            total += int(f.read().split()[0])
    return total


class target:
    """A program's window, placed at (0, top), and where its changing pixel is."""

    def __init__(self, label, argv, title, env, workdir, top):
        self.label = label
        self.app = subprocess.Popen(argv, cwd=workdir, env=env, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.title = title
        self.env = env
        self.top = top
        self.samples = []
        self.cpu = 0

    def place(self):
        xdotool = ["xdotool", "search", "--name", self.title]
        subprocess.run(xdotool + ["windowmove", "0", str(self.top)], env=self.env, capture_output=True)
        time.sleep(0.3)
        geometry = subprocess.run(xdotool + ["getwindowgeometry", "--shell"], env=self.env,
                                  capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
        self.window = values["WINDOW"]
        self.left, self.y = int(values["X"]), int(values["Y"])
        self.width, self.height = int(values["WIDTH"]), int(values["HEIGHT"])

    def focus(self):
        """Keys go to this window (there is no window manager to give it them)."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], env=self.env, capture_output=True)


def run(name):
    workdir = tempfile.mkdtemp()
    env = dict(os.environ, DISPLAY=name)
    display = x11.XOpenDisplay(name.encode())
    root = x11.XDefaultRootWindow(display)
    editor = target("MOSARIX", [BINARY], "MOSARIX$", env, workdir, 0)
    bare = target("bare SDL window", [BARE], "^bare window$", env, workdir, 640)
    targets = [editor, bare]
    try:
        time.sleep(1.5)
        for t in targets:
            t.place()

        def key(sym):
            code = x11.XKeysymToKeycode(display, sym)
            xtst.XTestFakeKeyEvent(display, code, 1, 0)
            xtst.XTestFakeKeyEvent(display, code, 0, 0)
            x11.XFlush(display)

        def pixel(x, y):
            image = x11.XGetImage(display, root, x, y, 1, 1, ALLPLANES, ZPIXMAP)
            value = x11.XGetPixel(image, 0, 0)
            x11.XDestroyImage(image)
            return value

        # The editor's picture: whole-number scaled and centred. Zoom mode
        # hides the Edit Tile: its grid line at (124, 30) goes from white to
        # black and back.
        scale = max(1, min(editor.width // 320, editor.height // 200))
        ex = editor.left + (editor.width - 320 * scale) // 2
        ey = editor.y + (editor.height - 200 * scale) // 2
        editor.rest = (ex + 300 * scale, ey + 190 * scale)
        editor.spot = (ex + 124 * scale + scale // 2, ey + 30 * scale + scale // 2)
        editor.key = ord("z")
        bare.rest = (bare.left + bare.width - 20, bare.y + bare.height - 20)
        bare.spot = (bare.left + bare.width // 2, bare.y + bare.height // 2)
        bare.key = ord("z")

        # The pointer rests on the window, away from what changes; the editor's title box goes.
        editor.focus()
        xtst.XTestFakeMotionEvent(display, -1, *editor.rest, 0)
        key(ord("x"))
        time.sleep(1.0)

        for _ in range(ROUNDS):
            for t in targets:
                t.focus()
                xtst.XTestFakeMotionEvent(display, -1, *t.rest, 0)
                x11.XFlush(display)
                time.sleep(0.2)
                before_cpu = cpuns(t.app.pid)
                for _ in range(PRESSES):
                    before = pixel(*t.spot)
                    start = time.perf_counter()
                    key(t.key)
                    while pixel(*t.spot) == before:
                        if time.perf_counter() - start > 2:
                            sys.exit(f"{t.label}: the screen did not change")
                    t.samples.append((time.perf_counter() - start) * 1000)
                    time.sleep(0.05)
                t.cpu += cpuns(t.app.pid) - before_cpu
        presses = ROUNDS * PRESSES
        for t in targets:
            samples = sorted(t.samples)
            print(f"{t.label}: key to screen over {presses} presses: median {statistics.median(samples):.2f} ms, "
                  f"90th percentile {samples[int(len(samples) * 0.9) - 1]:.2f} ms, worst {samples[-1]:.2f} ms; "
                  f"CPU {t.cpu / presses / 1e6:.3f} ms a press")
        print(f"MOSARIX against the bare SDL window: key to screen "
              f"{statistics.median(editor.samples) / statistics.median(bare.samples):.2f}x, "
              f"CPU a press {editor.cpu / max(bare.cpu, 1):.2f}x")
    finally:
        for t in targets:
            t.app.kill()
            t.app.wait()


main()
