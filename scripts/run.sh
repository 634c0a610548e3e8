#!/bin/bash
# Sets up what is missing, builds the three programs (the editor mosarix,
# mosarix-script and mosarix-tool) into build-run/, and runs the editor with
# the given arguments. With --build-only it stops after building.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/packages.sh" --run-only
# Its own build folder: build/ stays as the developer configured it.
dir="$root/build-run"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DMOSARIX_TESTS=OFF -DMOSARIX_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target mosarix mosarix-script mosarix-tool -j"$(nproc)"
if [[ "${1:-}" == "--build-only" ]]; then
    echo "mosarix, mosarix-script and mosarix-tool are in $dir"
    exit 0
fi
exec "$dir/mosarix" "$@"
