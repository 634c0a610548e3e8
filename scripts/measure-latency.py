#!/usr/bin/env python3
"""Input-to-screen latency of the editor in a real window, beside a bare SDL
window's and, where it is installed, Tiled's in the same run.

Starts the editor, the bare window (barewindow, built beside the editor) and
Tiled (on a TMX map of a fresh data file made by mosarix-tool) under one
virtual X server, side by side, passes the editor's title box,
then in rounds that take turns presses a key again and again through the X
test extension and times how long until a pixel of the window changes,
reading that one pixel from the X server in a tight loop. For the editor the
key is "z" (zoom mode on and off); the bare window fills itself with the
other colour at any key; Tiled takes "e" and "b" in turn (the eraser and the
stamp brush), the pixel watched being the first that the first "e" changed.
The CPU that each program used over its presses (all its threads, from the
scheduler) is given per press.

    scripts/measure-latency.py [BINARY]        (default: build/mosarix)
"""
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import virtualx
from virtualx import x11

BINARY = virtualx.binary()
BARE = os.path.join(os.path.dirname(BINARY), "barewindow")
TOOL = os.path.join(os.path.dirname(BINARY), "mosarix-tool")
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
    # Side by side, none over another; the screen's height makes the editor
    # open at 3x, 960 x 600, the bare window's size.
    with virtualx.xvfb("3300x999x24") as name:
        run(name)


def cpuns(pid):
    """Run time of all the process's threads so far, in ns."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as f:
            total += int(f.read().split()[0])
    return total


class target:
    """A program's window, placed with its left edge at left, and where its changing pixel is."""

    def __init__(self, label, argv, title, env, workdir, left):
        self.label = label
        self.app = subprocess.Popen(argv, cwd=workdir, env=env, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.title = title
        self.env = env
        self.at = left
        self.samples = []
        self.cpu = 0
        self.keys = [ord("z")]

    def place(self):
        xdotool = ["xdotool", "search", "--name", self.title]
        subprocess.run(xdotool + ["windowmove", str(self.at), "0"], env=self.env, capture_output=True)
        time.sleep(0.3)
        geometry = subprocess.run(xdotool + ["getwindowgeometry", "--shell"], env=self.env,
                                  capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
        if "WINDOW" not in values:
            sys.exit(f"{self.label}: no window")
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
    bare = target("bare SDL window", [BARE], "^bare window$", env, workdir, 2300)
    targets = [editor, bare]
    tiled = None
    if shutil.which("tiled") and os.access(TOOL, os.X_OK):
        # Its own folder: the editor starts on no data file, as a user's first start.
        peerdir = os.path.join(workdir, "tiled")
        os.mkdir(peerdir)
        tmx = os.path.join(peerdir, "map.tmx")
        subprocess.run([TOOL, "new", os.path.join(peerdir, "tiles.dat"), "--map", "64x40"], check=True,
                       capture_output=True)
        subprocess.run([TOOL, "tmx", os.path.join(peerdir, "tiles.dat"), tmx], check=True, capture_output=True)
        tiled = target("Tiled", ["tiled", tmx], "^map[.]tmx", dict(env, HOME=peerdir), peerdir, 1000)
        targets.append(tiled)
    try:
        time.sleep(1.5 if tiled is None else 5)
        for t in targets:
            t.place()

        def key(sym):
            code = x11.XKeysymToKeycode(display, sym)
            xtst.XTestFakeKeyEvent(display, code, 1, 0)
            xtst.XTestFakeKeyEvent(display, code, 0, 0)
            x11.XFlush(display)

        def window(t):
            """The window's pixels as the server shows them, 4 bytes each, row by row."""
            image = x11.XGetImage(display, root, t.left, t.y, t.width, t.height, ALLPLANES, ZPIXMAP)
            data = ctypes.c_void_p.from_address(image + 16).value
            perline = ctypes.c_int.from_address(image + 44).value
            rows = ctypes.string_at(data, perline * t.height)
            x11.XDestroyImage(image)
            return b"".join(rows[y * perline:y * perline + t.width * 4] for y in range(t.height))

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
        if tiled is not None:
            tiled.keys = [ord("e"), ord("b")]
            tiled.rest = (tiled.left + tiled.width // 2, tiled.y + tiled.height - 5)
            tiled.focus()
            xtst.XTestFakeMotionEvent(display, -1, *tiled.rest, 0)
            time.sleep(0.3)
            before = window(tiled)
            key(ord("e"))
            time.sleep(0.5)
            after = window(tiled)
            changed = next((i for i in range(0, len(before), 4) if before[i:i + 4] != after[i:i + 4]), None)
            if changed is None:
                sys.exit("Tiled: the key changed nothing on its window")
            tiled.spot = (tiled.left + changed // 4 % tiled.width, tiled.y + changed // 4 // tiled.width)
            key(ord("b"))
            time.sleep(0.5)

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
                for press in range(PRESSES):
                    before = pixel(*t.spot)
                    start = time.perf_counter()
                    key(t.keys[press % len(t.keys)])
                    while pixel(*t.spot) == before:
                        if time.perf_counter() - start > 2:
                            sys.exit(f"{t.label}: the screen did not change at {t.spot} ({t.left}, {t.y}, {t.width} x {t.height})")
                    t.samples.append((time.perf_counter() - start) * 1000)
                    time.sleep(0.05)
                t.cpu += cpuns(t.app.pid) - before_cpu
        presses = ROUNDS * PRESSES
        for t in targets:
            samples = sorted(t.samples)
            print(f"{t.label}: key to screen over {presses} presses: median {statistics.median(samples):.2f} ms, "
                  f"90th percentile {samples[int(len(samples) * 0.9) - 1]:.2f} ms, worst {samples[-1]:.2f} ms; "
                  f"CPU {t.cpu / presses / 1e6:.3f} ms a press")
        for peer in targets[1:]:
            print(f"MOSARIX against {peer.label}: key to screen "
                  f"{statistics.median(editor.samples) / statistics.median(peer.samples):.2f}x, "
                  f"CPU a press {editor.cpu / max(peer.cpu, 1):.2f}x")
    finally:
        for t in targets:
            t.app.kill()
            t.app.wait()


main()
