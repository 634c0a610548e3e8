// mosarix-tool render of the largest map (287 x 167 cells, 256 tiles): the
// whole command for both tile sizes, and its two steps in this process. The
// import of its picture as a level against libpng's decode of that picture;
// tmx and export against writing their bytes once, synced and renamed. The
// C export, the TMX map and the render of that map against what they are
// held to: writing the same bytes with one write, and deflating the same
// rows at level 1.
#include "base/geometry.h"
#include "document/document.h"
#include "document/exporttext.h"
#include "formats/pictures.h"
#include "formats/png.h"
#include "formats/tmx.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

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
    for (int t = 0; t < 256; ++t)
        for (int i = 0; i < size * size; ++i)
            data += static_cast<char>((t * 3 + i * 5 + i / size) & 255);
    std::snprintf(head, sizeof head, "MAP%-4d%-4d*", largestcols, largestrows);
    data += head;
    for (int i = 0; i < largestcols * largestrows; ++i)
        data += static_cast<char>((i * 7 + i / largestcols) & 255);
    data += "COLS256 *";
    for (int i = 0; i < 768; ++i)
        data += static_cast<char>(i * 5 % 64);
    std::ofstream(name, std::ios::binary) << data;
    return name;
}

int runtool(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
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

// tmx and export as whole commands, against their limit: all the bytes they
// write, written with one write, synced, renamed into place and the folder
// synced, in this process.
std::string filebytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void outputcommand(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) {
        if (runtool(args) != 0) {
            state.SkipWithError("mosarix-tool failed");
            break;
        }
    }
}

void writtenonce(benchmark::State& state, const std::vector<std::string>& args,
                 const std::vector<std::filesystem::path>& outputs) {
    runtool(args);
    std::string bytes;
    for (const std::filesystem::path& out : outputs)
        bytes += filebytes(out);
    const std::filesystem::path target = benchfolder() / "once.out";
    const std::string temporary = (benchfolder() / ".once.out.tmp").string();
    for (auto _ : state) {
        const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(file, bytes.data(), bytes.size()));
        ::fsync(file);
        ::close(file);
        ::rename(temporary.c_str(), target.c_str());
        const int folder = ::open(benchfolder().c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(folder);
        ::close(folder);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

std::vector<std::string> tmxcommand() {
    return {MOSARIX_TOOL, "tmx", largestfile(16), (benchfolder() / "map.tmx").string()};
}

std::vector<std::string> exportcommand() {
    return {MOSARIX_TOOL, "export", largestfile(16), (benchfolder() / "map.c").string()};
}

void TmxCommand(benchmark::State& state) {
    outputcommand(state, tmxcommand());
}
BENCHMARK(TmxCommand)->Unit(benchmark::kMillisecond);

void TmxOutputsWrittenOnce(benchmark::State& state) {
    writtenonce(state, tmxcommand(), {benchfolder() / "map.tmx", benchfolder() / "map-tiles.png"});
}
BENCHMARK(TmxOutputsWrittenOnce)->Unit(benchmark::kMillisecond);

void ExportCommand(benchmark::State& state) {
    outputcommand(state, exportcommand());
}
BENCHMARK(ExportCommand)->Unit(benchmark::kMillisecond);

void ExportOutputWrittenOnce(benchmark::State& state) {
    writtenonce(state, exportcommand(), {benchfolder() / "map.c"});
}
BENCHMARK(ExportOutputWrittenOnce)->Unit(benchmark::kMillisecond);

// import --map of the largest map's render into a copy of its data file,
// against libpng decoding the same picture in a process of its own.
std::string largestlevel() {
    static const std::string level = [] {
        const std::string out = (benchfolder() / "level.png").string();
        runtool({MOSARIX_TOOL, "render", largestfile(16), out});
        return out;
    }();
    return level;
}

void ImportLevelCommand(benchmark::State& state) {
    const std::string level = largestlevel();
    const std::filesystem::path source = largestfile(16);
    const std::filesystem::path target = benchfolder() / "imported.dat";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::copy_file(source, target,
                                   std::filesystem::copy_options::overwrite_existing);
        state.ResumeTiming();
        if (runtool({MOSARIX_TOOL, "import", level, target.string(), "--map"}) != 0) {
            state.SkipWithError("mosarix-tool import --map failed");
            break;
        }
    }
}
BENCHMARK(ImportLevelCommand)->Unit(benchmark::kMillisecond);

void DecodeLevelCommand(benchmark::State& state) {
    const std::string level = largestlevel();
    for (auto _ : state) {
        if (runtool({PNG_DECODE, level}) != 0) {
            state.SkipWithError("pngdecode failed");
            break;
        }
    }
}
BENCHMARK(DecodeLevelCommand)->Unit(benchmark::kMillisecond);

void largestdocument() {
    static const bool made = [] {
        settilegeometry(16);
        allocdocument();
        allocmap();
        for (int t = 0; t < 256; ++t)
            for (int i = 0; i < geometry.tilesize; ++i)
                document.tileset[t][i] =
                    static_cast<std::uint8_t>(t * 3 + i * 5 + i / geometry.tilewidth);
        resizemap(largestcols, largestrows);
        for (int i = 0; i < largestcols * largestrows; ++i)
            document.mapblock[i] = static_cast<std::uint8_t>(i * 7 + i / largestcols);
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

namespace {

// The bytes a writer gives for the document as it is.
std::string capture(const std::function<void(std::FILE*)>& write) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    write(stream);
    std::fclose(stream);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

void exportall(std::FILE* stream) {
    exportcomment(stream);
    tilesexport(stream);
    mapexport(stream);
    coloursexport(stream);
}

void tmxall(std::FILE* stream) {
    writetmx(stream, {"largest-tiles.png", 256, 256, 16});
}

// One writer into a file of the bench folder, as the tool opens and closes it.
void writethrough(benchmark::State& state, void (*write)(std::FILE*)) {
    largestdocument();
    const std::string out = (benchfolder() / "out.txt").string();
    for (auto _ : state) {
        std::FILE* stream = std::fopen(out.c_str(), "wb");
        write(stream);
        std::fclose(stream);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(out)));
}

// The same bytes written with one write.
void writeonce(benchmark::State& state, void (*write)(std::FILE*)) {
    largestdocument();
    const std::string bytes = capture(write);
    const std::string out = (benchfolder() / "out.txt").string();
    for (auto _ : state) {
        const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(file, bytes.data(), bytes.size()));
        ::close(file);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

void ExportLargestMap(benchmark::State& state) {
    writethrough(state, exportall);
}
BENCHMARK(ExportLargestMap)->Unit(benchmark::kMillisecond);

void ExportBytesInOneWrite(benchmark::State& state) {
    writeonce(state, exportall);
}
BENCHMARK(ExportBytesInOneWrite)->Unit(benchmark::kMillisecond);

void TmxLargestMap(benchmark::State& state) {
    writethrough(state, tmxall);
}
BENCHMARK(TmxLargestMap)->Unit(benchmark::kMillisecond);

void TmxBytesInOneWrite(benchmark::State& state) {
    writeonce(state, tmxall);
}
BENCHMARK(TmxBytesInOneWrite)->Unit(benchmark::kMillisecond);

// The whole render in this process: the map drawn and written as a PNG.
void RenderLargestMap(benchmark::State& state) {
    largestdocument();
    const std::string out = (benchfolder() / "out.png").string();
    for (auto _ : state) {
        std::FILE* stream = std::fopen(out.c_str(), "wb");
        writepng(stream, rendermap());
        std::fclose(stream);
    }
}
BENCHMARK(RenderLargestMap)->Unit(benchmark::kMillisecond);

// What the render is measured against: the same rows, each with its filter
// byte as a PNG holds it, deflated at level 1 into memory.
void DeflateLargestMapRowsLevelOne(benchmark::State& state) {
    largestdocument();
    const indexedimage image = rendermap();
    std::string rows;
    for (int y = 0; y < image.height; ++y) {
        rows += '\0';
        rows.append(reinterpret_cast<const char*>(image.row(y)),
                    static_cast<std::size_t>(image.width));
    }
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(rows.size())));
    for (auto _ : state) {
        uLongf size = static_cast<uLongf>(packed.size());
        benchmark::DoNotOptimize(compress2(packed.data(), &size,
                                           reinterpret_cast<const Bytef*>(rows.data()),
                                           static_cast<uLong>(rows.size()), 1));
    }
}
BENCHMARK(DeflateLargestMapRowsLevelOne)->Unit(benchmark::kMillisecond);

} // namespace
