#!/bin/bash
# Installs the Debian packages that building and testing need, when missing.
# As root it runs apt-get; otherwise it prints the one line to run.
set -euo pipefail

PACKAGES=(g++ cmake make pkg-config libsdl2-dev libpng-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xdotool x11-apps imagemagick netpbm python3-pil
          clang libclang-rt-14-dev)
if [[ "${1:-}" == "--run-only" ]]; then
    PACKAGES=(g++ cmake make pkg-config libsdl2-dev libpng-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi
if [[ $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "Please install the missing packages first:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
