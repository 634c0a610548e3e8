#!/usr/bin/env python3
"""withterminal.py COMMAND...: runs COMMAND with its standard error on a
terminal (a pseudo-terminal in raw mode, so nothing is translated), and
passes what it writes there on to this script's standard error. Standard
input and output stay as they are. Exits with the command's status."""
import os
import pty
import subprocess
import sys
import tty

master, slave = pty.openpty()
tty.setraw(slave)
child = subprocess.Popen(sys.argv[1:], stderr=slave)
os.close(slave)
while True:
    try:
        chunk = os.read(master, 4096)
    except OSError:  # the terminal closes when the command ends
        break
    if not chunk:
        break
    sys.stderr.buffer.write(chunk)
sys.stderr.flush()
sys.exit(child.wait())
