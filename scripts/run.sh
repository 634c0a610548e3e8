#!/bin/bash
# Sets up what is missing, builds the editor and runs it with the given arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/packages.sh" --run-only
# Its own build folder: build/ stays as the developer configured it.
dir="$root/build-run"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DMOSARIX_TESTS=OFF -DMOSARIX_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target mosarix -j"$(nproc)"
exec "$dir/mosarix" "$@"
