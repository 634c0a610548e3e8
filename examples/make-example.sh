#!/bin/bash
# Draws examples/example.dat in the editor itself: make-example.py writes the
# mouse and key steps, mosarix-script carries them out and saves the file;
# mosarix-tool then renders its map into examples/map.png.
# Usage: examples/make-example.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$here/make-example.py" >"$work/example.script"
(cd "$work" && "$build/mosarix-script" example.script example.dat >/dev/null)
cp "$work/example.dat" "$here/example.dat"
"$build/mosarix-tool" render "$here/example.dat" "$here/map.png"
echo "examples/example.dat drawn, examples/map.png rendered from it"
