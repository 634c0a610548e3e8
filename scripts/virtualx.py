"""What the measuring scripts in Python share: the binary under test, a
virtual X server on a free display, and Xlib for watching it."""
import contextlib
import ctypes
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def binary():
    """The program named on the command line, else the build's editor."""
    return os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, "build", "mosarix")


x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]


def freedisplay():
    for n in range(150, 250):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    sys.exit("no free X display number")


@contextlib.contextmanager
def xvfb(screen="1280x1024x24"):
    """A virtual X server, up and listening, for the block; yields its name."""
    name = freedisplay()
    server = subprocess.Popen(["Xvfb", name, "-noreset", "-nolisten", "tcp", "-screen", "0", screen],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{name[1:]}"):
                break
            time.sleep(0.05)
        yield name
    finally:
        # Ended, not killed, so that it takes its lock and socket away.
        server.terminate()
        server.wait()
