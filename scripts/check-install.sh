#!/bin/bash
# Checks what installing gives: a staged install holds exactly the expected
# files, the desktop entry, the metainfo and the manual pages pass their
# validators, and the Debian package builds, installs (as root), runs and
# is removed cleanly.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-install"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DMOSARIX_TESTS=OFF -DMOSARIX_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
DESTDIR="$stage" cmake --install "$build" >/dev/null

expected=(usr/bin/mosarix usr/bin/mosarix-script
          usr/share/man/man1/mosarix.1 usr/share/man/man1/mosarix-script.1
          usr/share/applications/mosarix.desktop
          usr/share/metainfo/io.github.mosarix.Mosarix.metainfo.xml
          usr/share/mime/packages/mosarix.xml)
if [[ -d "$root/src/tool" ]]; then
    expected+=(usr/bin/mosarix-tool usr/share/man/man1/mosarix-tool.1)
fi
for size in 16 32 48 64 128 256; do
    if [[ -f "$root/packaging/icons/mosarix-$size.png" ]]; then
        expected+=("usr/share/icons/hicolor/${size}x${size}/apps/mosarix.png")
    fi
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$stage" && find . -type f | sed 's|^\./||' | sort)
echo "staged install: ${#expected[@]} files as expected"

desktop-file-validate "$stage/usr/share/applications/mosarix.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/io.github.mosarix.Mosarix.metainfo.xml" >/dev/null
for page in "$stage"/usr/share/man/man1/*.1; do
    warnings="$(groff -ww -z -man "$page" 2>&1)"
    [[ -z "$warnings" ]] || { echo "$page: $warnings" >&2; exit 1; }
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
    [[ -z "$warnings" ]] || { echo "$page: $warnings" >&2; exit 1; }
done
echo "desktop entry, metainfo and manual pages valid"

(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/mosarix_*.deb)"
dpkg-deb --contents "$deb" >/dev/null
if dpkg-deb --fsys-tarfile "$deb" | tar -xO | grep -a -q "$root"; then
    echo "the package holds build paths" >&2
    exit 1
fi
echo "package: $(basename "$deb"), $(dpkg-deb --field "$deb" Installed-Size) KiB installed"
if [[ $(id -u) -eq 0 ]]; then
    dpkg -i "$deb" >/dev/null
    if [[ -x /usr/bin/mosarix-tool ]]; then /usr/bin/mosarix-tool --version; fi
    /usr/bin/mosarix /Z 2>/dev/null && { echo "a bad option must fail" >&2; exit 1; }
    dpkg -r mosarix >/dev/null
    for f in "${expected[@]}"; do
        [[ ! -e "/$f" ]] || { echo "/$f is left after removal" >&2; exit 1; }
    done
    echo "package installs, runs and is removed cleanly"
fi
