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
    # The types a real host gives (the wasm's lets the browser compile it as
    # it arrives), and every answer checked again with the server, so that a
    # rebuilt page is never mixed with an older one.
    exec /usr/bin/python3 - "$port" "$site" <<'SERVE'
import functools
import http.server
import sys

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

port, site = int(sys.argv[1]), sys.argv[2]
server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                         functools.partial(Handler, directory=site))
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
SERVE
fi
