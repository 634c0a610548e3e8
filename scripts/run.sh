#!/bin/bash
# Sets up what is missing, builds the editor and runs it with the given arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/packages.sh" --run-only
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DMOSARIX_TESTS=OFF -DMOSARIX_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build" --target mosarix -j"$(nproc)"
exec "$root/build/mosarix" "$@"
