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
# Each target with its seeds of real files, its dictionary of its formats'
# words ("" for none) and the seconds it runs: the data file and PCX readers
# longer, the readers of other programs' files for a short while.
fuzzers=(loadfile:seeds:loadfile:45 readpcx:pcxseeds:readpcx:45 xml:xmlseeds:markup:20
         layerdata:layerseeds::20 tmx:tmxseeds:markup:20 palette:paletteseeds:palette:20
         picture:pictureseeds:picture:20)
targets=()
for fuzzer in "${fuzzers[@]}"; do targets+=("${fuzzer%%:*}_fuzz"); done
cmake --build "$fuzzdir" --target "${targets[@]}" -j"$jobs"
for fuzzer in "${fuzzers[@]}"; do
    IFS=: read -r target seeds dict seconds <<<"$fuzzer"
    corpus="$fuzzdir/$target-corpus"
    mkdir -p "$corpus"
    dictoption=()
    [[ -n "$dict" ]] && dictoption=(-dict="$root/fuzz/$dict.dict")
    ASAN_OPTIONS=detect_leaks=1 "$fuzzdir/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 "${dictoption[@]}" -artifact_prefix="$fuzzdir/$target-" \
        "$corpus" "$root/fuzz/$seeds"
done

echo "== installing and packaging =="
"$root/scripts/check-install.sh"
