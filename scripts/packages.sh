#!/bin/bash
# Installs the Debian packages that building and testing need, when missing.
# As root it runs apt-get; otherwise it prints the one line to run.
set -euo pipefail

PACKAGES=(g++ cmake make pkg-config libsdl2-dev libx11-dev libxext-dev libxrender-dev libpng-dev zlib1g-dev libdeflate-dev libzstd-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xdotool x11-apps x11-utils openbox imagemagick netpbm python3-pil tiled zstd
          clang libclang-rt-14-dev
          emscripten chromium)
# Setting and reading ACLs in the save tests.
PACKAGES+=(acl)
# The format check of every source file.
PACKAGES+=(clang-format git)
# Installing and packaging: the Debian package and its checks.
PACKAGES+=(dpkg-dev file desktop-file-utils appstream man-db groff-base lintian devscripts
          shared-mime-info libglib2.0-bin)
if [[ "${1:-}" == "--run-only" ]]; then
    PACKAGES=(g++ cmake make pkg-config libsdl2-dev libx11-dev libxext-dev libxrender-dev libpng-dev zlib1g-dev libdeflate-dev)
elif [[ "${1:-}" == "--package" ]]; then
    PACKAGES=(g++ cmake make pkg-config libsdl2-dev libx11-dev libxext-dev libxrender-dev libpng-dev zlib1g-dev libdeflate-dev dpkg-dev file)
elif [[ "${1:-}" == "--web" ]]; then
    PACKAGES=(cmake make emscripten python3)
else
    # The browser test's driver comes from npm; a node that brings its own
    # npm needs no Debian one (and could not have it).
    command -v npm >/dev/null || PACKAGES+=(nodejs npm)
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
