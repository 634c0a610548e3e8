// Saving and loading a full document: 256 tiles and the largest map.
#include "base/geometry.h"
#include "document/datafile.h"
#include "document/document.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The name is built on the first call and kept; the process id in it keeps benchmarks running at
// the same time off each other's file.
std::string benchfile() {
    static std::string name = (std::filesystem::temp_directory_path() /
                               ("mosarix-bench-" + std::to_string(::getpid()) + ".dat"))
                                  .string();
    return name;
}

// Only the first call builds anything: a later call returns at once, even with another size.
void fulldocument(int size) {
    static bool made = false;
    if (made) return;
    made = true;
    settilegeometry(size);
    allocdocument();
    allocmap();
    for (int t = 0; t < 256; ++t)
        for (int i = 0; i < geometry.tilesize; ++i)
            document.tileset[t][i] = static_cast<unsigned char>(t + i);
    // The map takes its full size before the fill, which writes 287 * 167 = 47929 cells; values
    // wrap at 256, so cell 37 holds 259 - 256 = 3.
    resizemap(287, 167);
    for (int i = 0; i < 287 * 167; ++i)
        document.mapblock[i] = static_cast<std::uint8_t>(i * 7);
    std::remove(benchfile().c_str());
}

void SaveFullDocument(benchmark::State& state) {
    fulldocument(16);
    for (auto _ : state) {
        // Each pass saves to a name with no file behind it; the removal is timed too.
        std::remove(benchfile().c_str());
        benchmark::DoNotOptimize(savefile(benchfile().c_str()));
    }
}
BENCHMARK(SaveFullDocument)->Unit(benchmark::kMillisecond);

void LoadFullDocument(benchmark::State& state) {
    fulldocument(16);
    // Writes its own file, so it can run without the save benchmark.
    std::remove(benchfile().c_str());
    savefile(benchfile().c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(loadfile(benchfile().c_str()));
    std::remove(benchfile().c_str());
}
BENCHMARK(LoadFullDocument)->Unit(benchmark::kMillisecond);

} // namespace
