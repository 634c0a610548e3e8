#!/bin/bash
# Checks what installing gives: a staged install holds exactly the expected
# files, the desktop entry, the metainfo, the manual pages and the scalable
# icon pass their checks, and the Debian package builds with the
# distribution's hardening, passes lintian with no error or warning,
# installs (as root), claims only real data files, runs and is removed cleanly.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-install"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DMOSARIX_DISTRIBUTION_FLAGS=ON -DMOSARIX_TESTS=OFF -DMOSARIX_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
DESTDIR="$stage" cmake --install "$build" >/dev/null

expected=(usr/bin/mosarix usr/bin/mosarix-script usr/bin/mosarix-tool
          usr/share/man/man1/mosarix.1.gz usr/share/man/man1/mosarix-script.1.gz
          usr/share/man/man1/mosarix-tool.1.gz
          usr/share/doc/mosarix/copyright usr/share/doc/mosarix/changelog.gz
          usr/share/applications/mosarix.desktop
          usr/share/metainfo/io.github.mosarix.mosarix.metainfo.xml
          usr/share/mime/packages/mosarix.xml
          usr/share/icons/hicolor/scalable/apps/mosarix.svg)
for size in 16 32 48 64 128 256; do
    if [[ -f "$root/packaging/icons/mosarix-$size.png" ]]; then
        expected+=("usr/share/icons/hicolor/${size}x${size}/apps/mosarix.png")
    fi
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$stage" && find . -type f | sed 's|^\./||' | sort)
echo "staged install: ${#expected[@]} files as expected"

desktop-file-validate "$stage/usr/share/applications/mosarix.desktop"
appstreamcli validate --no-net --pedantic \
    "$stage/usr/share/metainfo/io.github.mosarix.mosarix.metainfo.xml" >/dev/null
for page in "$root"/docs/man/*.1; do
    warnings="$(groff -ww -z -man "$page" 2>&1)"
    [[ -z "$warnings" ]] || { echo "$page: $warnings" >&2; exit 1; }
done
for page in "$stage"/usr/share/man/man1/*.1.gz; do
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
    [[ -z "$warnings" ]] || { echo "$page: $warnings" >&2; exit 1; }
done
"$root/scripts/check-svg-icon.py" "$stage/usr/share/icons/hicolor/scalable/apps/mosarix.svg" \
    "$root/packaging/icons/mosarix-16.png"
echo "desktop entry, metainfo, manual pages and scalable icon valid"

(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/mosarix_*.deb)"
dpkg-deb --contents "$deb" >/dev/null
if dpkg-deb --fsys-tarfile "$deb" | tar -xO | grep -a -q "$root"; then
    echo "the package holds build paths" >&2
    exit 1
fi
echo "package: $(basename "$deb"), $(dpkg-deb --field "$deb" Installed-Size) KiB installed"

# lintian: no error and no warning; the info tags left are written down in
# the README's packaging notes.
lintian_out="$(lintian -I -E --pedantic --tag-display-limit 0 "$deb" 2>&1 |
    grep -v '^running with root privileges' || true)"
[[ -z "$lintian_out" ]] || echo "$lintian_out"
if grep -q '^[EW]:' <<<"$lintian_out"; then
    echo "lintian reports errors or warnings" >&2
    exit 1
fi
echo "lintian: no errors, no warnings"

# Hardening, checked on the binaries as packaged: what the distribution's
# flags give (control-flow protection is not among them on Debian 12).
unpacked="$(mktemp -d)"
dpkg-deb -x "$deb" "$unpacked"
hardening-check --quiet --nocfprotection "$unpacked"/usr/bin/mosarix "$unpacked"/usr/bin/mosarix-script \
    "$unpacked"/usr/bin/mosarix-tool
rm -rf "$unpacked"
echo "hardening: PIE, stack protector, fortify, relro and bindnow in all three programs"
if [[ $(id -u) -eq 0 ]]; then
    dpkg -i "$deb" >/dev/null
    /usr/bin/mosarix-tool --version
    /usr/bin/mosarix /Z 2>/dev/null && { echo "a bad option must fail" >&2; exit 1; }
    "$root/scripts/check-installed-type.sh" "$root/examples/example.dat"
    MANWIDTH=80 man mosarix 2>/dev/null | grep -q '^LICENCE' ||
        { echo "man mosarix has no licence section" >&2; exit 1; }
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        /usr/share/doc/mosarix/copyright && grep -q '^License: MIT$' /usr/share/doc/mosarix/copyright ||
        { echo "the copyright file is not DEP-5 with MIT" >&2; exit 1; }
    dpkg -r mosarix >/dev/null
    for f in "${expected[@]}"; do
        [[ ! -e "/$f" ]] || { echo "/$f is left after removal" >&2; exit 1; }
    done
    echo "package installs, runs and is removed cleanly"
fi
