#!/bin/bash
# Draws examples/example.dat in the editor itself: make-example.py writes the
# mouse and key steps, mosarix-script carries them out and saves the file.
# Usage: examples/make-example.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$here/make-example.py" >"$work/example.script"
(cd "$work" && "$build/mosarix-script" example.script example.dat >/dev/null)
cp "$work/example.dat" "$here/example.dat"
echo "examples/example.dat drawn"
