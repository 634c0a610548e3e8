// mosarix-tool render of the largest map (287 x 167 cells, 256 tiles): the
// whole command for both tile sizes, and its two steps in this process.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/document.h"
#include "formats/pictures.h"
#include "formats/png.h"

extern char** environ;

namespace {

constexpr int largestcols = 287;
constexpr int largestrows = 167;

// A folder of its own for the run's files, removed at the end.
struct tempfolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("mosarix-bench-tool-" + std::to_string(::getpid()));
    tempfolder() { std::filesystem::create_directories(path); }
    ~tempfolder() { std::filesystem::remove_all(path); }
};

std::filesystem::path benchfolder() {
    static const tempfolder folder;
    return folder.path;
}

// A data file of 256 busy tiles of the size and the largest map using them all.
std::string largestfile(int size) {
    const std::string name = (benchfolder() / ("largest" + std::to_string(size) + ".dat")).string();
    std::string data = std::string("MOSARIX") + '\1' + '\1' + '\0' + "TMC***";
    char head[32];
    std::snprintf(head, sizeof head, "TILES%-3d%-3d%-3d*", size, size, 256);
    data += head;
    for (int t = 0; t < 256; ++t) {
        for (int i = 0; i < size * size; ++i) {
            data += static_cast<char>((t * 3 + i * 5 + i / size) & 255);
        }
    }
    std::snprintf(head, sizeof head, "MAP%-4d%-4d*", largestcols, largestrows);
    data += head;
    for (int i = 0; i < largestcols * largestrows; ++i) {
        data += static_cast<char>((i * 7 + i / largestcols) & 255);
    }
    data += "COLS256 *";
    for (int i = 0; i < 768; ++i) {
        data += static_cast<char>(i * 5 % 64);
    }
    std::ofstream(name, std::ios::binary) << data;
    return name;
}

int runtool(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void RenderCommand(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::string file = largestfile(size);
    const std::string out = (benchfolder() / "map.png").string();
    for (auto _ : state) {
        if (runtool({MOSARIX_TOOL, "render", file, out}) != 0) {
            state.SkipWithError("mosarix-tool render failed");
            break;
        }
    }
    state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(out));
}
BENCHMARK(RenderCommand)->Arg(16)->Arg(8)->Unit(benchmark::kMillisecond);

void largestdocument() {
    static const bool made = [] {
        settilegeometry(16);
        allocdocument();
        allocmap();
        for (int t = 0; t < 256; ++t) {
            for (int i = 0; i < tilesize; ++i) {
                tileset[t][i] = static_cast<std::uint8_t>(t * 3 + i * 5 + i / tilewidth);
            }
        }
        resizemap(largestcols, largestrows);
        for (int i = 0; i < largestcols * largestrows; ++i) {
            mapblock[i] = static_cast<std::uint8_t>(i * 7 + i / largestcols);
        }
        return true;
    }();
    (void)made;
}

void DrawLargestMap(benchmark::State& state) {
    largestdocument();
    for (auto _ : state) {
        indexedimage image = rendermap();
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
BENCHMARK(DrawLargestMap)->Unit(benchmark::kMillisecond);

void EncodeLargestMapPng(benchmark::State& state) {
    largestdocument();
    const indexedimage image = rendermap();
    for (auto _ : state) {
        std::FILE* stream = std::tmpfile();
        benchmark::DoNotOptimize(writepng(stream, image));
        std::fclose(stream);
    }
}
BENCHMARK(EncodeLargestMapPng)->Unit(benchmark::kMillisecond);

} // namespace
