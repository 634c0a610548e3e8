#!/bin/bash
# Builds the Debian package in build-package/: a release build installed
# under /usr, packed by CPack with the dependencies its binaries need.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/packages.sh" --package
dir="$root/build-package"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DMOSARIX_DISTRIBUTION_FLAGS=ON -DMOSARIX_TESTS=OFF -DMOSARIX_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)"
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/mosarix_*.deb
