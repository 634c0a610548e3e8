#!/bin/bash
# Builds the page (the program on the web host, compiled with Emscripten)
# into build-web/site/, a static folder that any web server can serve.
#   scripts/web.sh            build
#   scripts/web.sh --serve    build, then serve it on http://localhost:8080/
#                             (PORT=N for another port) until Ctrl+C
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/packages.sh" --web

# Emscripten's tools load Debian's JavaScript modules (acorn); a node that is
# not Debian's does not look for them there.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release -DMOSARIX_WERROR=ON >/dev/null
cmake --build "$root/build-web" -j"${JOBS:-$(nproc)}"
site="$root/build-web/site"
echo "The page is in $site/"

if [[ "${1:-}" == "--serve" ]]; then
    port="${PORT:-8080}"
    echo "Serving it on http://localhost:$port/ (Ctrl+C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
