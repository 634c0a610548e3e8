#!/bin/bash
# Sets up what is missing, checks that every source file keeps the repository's
# format, every include in src/ the layer order and every mutable global of a
# header its folder's state record, builds with warnings as errors and runs
# every test (RelWithDebInfo, then Release), each time
# checking that the tests left nothing in the temporary directory, builds
# again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the
# tests once more, runs the web page in a headless browser, and fuzzes the
# data file and picture readers briefly.
# JOBS=N limits the parallel build and test jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/packages.sh"
jobs="${JOBS:-$(nproc)}"
export JOBS="$jobs"

# Builds with warnings as errors and runs every test in a temporary directory
# of its own, which must be empty afterwards: the tests remove the folders and
# files they make there, and the outside programs they run leave nothing.
run_suite() {
    local dir="$1"; shift
    cmake -S "$root" -B "$dir" -DMOSARIX_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
    local scratch
    scratch="$(mktemp -d)"
    # Open to every user as /tmp is: some tests run a part as another user.
    chmod 1777 "$scratch"
    (cd "$dir" && TMPDIR="$scratch" ctest --output-on-failure -j"$jobs" --timeout 300)
    local left
    left="$(find "$scratch" -mindepth 1 -maxdepth 1 -printf '%f\n')"
    rm -rf "$scratch"
    if [[ -n "$left" ]]; then
        echo "the tests left these in the temporary directory:" >&2
        echo "$left" >&2
        return 1
    fi
}

echo "== format =="
(cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)
echo "== layer order =="
/usr/bin/python3 "$root/scripts/check-layers.py"
/usr/bin/python3 "$root/scripts/check-circles.py"
echo "== state in records =="
/usr/bin/python3 "$root/scripts/check-state.py"
echo "== build and tests =="
run_suite "$root/build-ci" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== release build and tests =="
# -O3 brings warnings of its own (GCC's overlap checks among them).
run_suite "$root/build-release" -DCMAKE_BUILD_TYPE=Release
echo "== sanitizer build and tests =="
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_suite "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DMOSARIX_SANITIZE=ON -DMOSARIX_BENCHMARKS=OFF
echo "== the page in a browser =="
"$root/scripts/web.sh"
webtest="$root/tests/web"
if [[ ! "$webtest/node_modules/.package-lock.json" -nt "$webtest/package-lock.json" ]]; then
    (cd "$webtest" && npm ci --no-audit --no-fund >/dev/null)
fi
node "$webtest/page_test.mjs" "$root/build-web/site"
echo "== fuzzing the data file, picture, map and palette readers =="
fuzzdir="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzzdir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOSARIX_FUZZ=ON \
    -DMOSARIX_TESTS=OFF -DMOSARIX_BENCHMARKS=OFF >/dev/null
cmake --build "$fuzzdir" --target loadfile_fuzz readpcx_fuzz xml_fuzz layerdata_fuzz tmx_fuzz \
    palette_fuzz picture_fuzz -j"$jobs"
corpus="$fuzzdir/corpus"
mkdir -p "$corpus"
ASAN_OPTIONS=detect_leaks=1 "$fuzzdir/fuzz/loadfile_fuzz" -max_total_time=45 -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/loadfile.dict" -artifact_prefix="$fuzzdir/" "$corpus" "$root/fuzz/seeds"
pcxcorpus="$fuzzdir/pcxcorpus"
mkdir -p "$pcxcorpus"
ASAN_OPTIONS=detect_leaks=1 "$fuzzdir/fuzz/readpcx_fuzz" -max_total_time=45 -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/readpcx.dict" -artifact_prefix="$fuzzdir/pcx-" "$pcxcorpus" "$root/fuzz/pcxseeds"
# The readers of other programs' files, each seeded with real files (and
# given a dictionary of its formats' words where it has one) and run for a
# short while.
for reader in xml:xmlseeds:markup layerdata:layerseeds: tmx:tmxseeds:markup \
    palette:paletteseeds:palette picture:pictureseeds:picture; do
    IFS=: read -r target seeds dict <<<"$reader"
    readercorpus="$fuzzdir/$target-corpus"
    mkdir -p "$readercorpus"
    dictoption=()
    [[ -n "$dict" ]] && dictoption=(-dict="$root/fuzz/$dict.dict")
    ASAN_OPTIONS=detect_leaks=1 "$fuzzdir/fuzz/${target}_fuzz" -max_total_time=20 -timeout=10 \
        -rss_limit_mb=2048 "${dictoption[@]}" -artifact_prefix="$fuzzdir/$target-" \
        "$readercorpus" "$root/fuzz/$seeds"
done

echo "== installing and packaging =="
"$root/scripts/check-install.sh"
