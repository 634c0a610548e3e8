#!/usr/bin/env python3
"""Input-to-screen latency of the editor in a real window.

Starts the editor under a virtual X server, passes its title box, then
presses "z" (zoom mode on and off) again and again through the X test
extension and times how long until a pixel of the window changes, reading
that one pixel from the X server in a tight loop.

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
PRESSES = 40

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
    with virtualx.xvfb() as name:
        run(name)


def run(name):
    workdir = tempfile.mkdtemp()
    app = None
    try:
        env = dict(os.environ, DISPLAY=name)
        app = subprocess.Popen([BINARY], cwd=workdir, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        display = x11.XOpenDisplay(name.encode())
        root = x11.XDefaultRootWindow(display)
        time.sleep(1.5)
        geometry = subprocess.run(["xdotool", "search", "--name", "MOSARIX$", "getwindowgeometry", "--shell"],
                                  env=env, capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
        left, top = int(values["X"]), int(values["Y"])
        width, height = int(values["WIDTH"]), int(values["HEIGHT"])
        scale = max(1, min(width // 320, height // 200))
        left += (width - 320 * scale) // 2
        top += (height - 200 * scale) // 2

        def key(sym):
            code = x11.XKeysymToKeycode(display, sym)
            xtst.XTestFakeKeyEvent(display, code, 1, 0)
            xtst.XTestFakeKeyEvent(display, code, 0, 0)
            x11.XFlush(display)

        def pixel(sx, sy):
            image = x11.XGetImage(display, root, left + sx * scale + scale // 2, top + sy * scale + scale // 2,
                                  1, 1, ALLPLANES, ZPIXMAP)
            value = x11.XGetPixel(image, 0, 0)
            x11.XDestroyImage(image)
            return value

        # The pointer rests on the window, away from what changes; the title box goes.
        xtst.XTestFakeMotionEvent(display, -1, left + 300 * scale, top + 190 * scale, 0)
        key(ord("x"))
        time.sleep(1.0)

        # Zoom mode hides the Edit Tile: its grid line at (124, 30) goes from white to black and back.
        samples = []
        for _ in range(PRESSES):
            before = pixel(124, 30)
            start = time.perf_counter()
            key(ord("z"))
            while pixel(124, 30) == before:
                if time.perf_counter() - start > 2:
                    sys.exit("the screen did not change")
            samples.append((time.perf_counter() - start) * 1000)
            time.sleep(0.1)
        samples.sort()
        print(f"key to screen over {PRESSES} presses: median {statistics.median(samples):.1f} ms, "
              f"90th percentile {samples[int(len(samples) * 0.9) - 1]:.1f} ms, worst {samples[-1]:.1f} ms")
    finally:
        if app:
            app.kill()
            app.wait()


main()
