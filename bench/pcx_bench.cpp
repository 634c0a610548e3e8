// Decoding a 320 x 200 PCX picture: onto display page 1 as the import does,
// and into memory as the tool does.
#include "benchdisplay.h"
#include "display/video.h"
#include "formats/pcximage.h"
#include "pcx/importpcx.h"
#include "pcx/state.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void put(std::vector<std::uint8_t>& out, int count, int value) {
    if (count > 1 || value >= 0xC0) out.push_back(static_cast<std::uint8_t>(0xC0 | count));
    out.push_back(static_cast<std::uint8_t>(value));
}

// A 320 x 200 file whose pixels come from pixel(x, y), run-length encoded
// row by row as encoders do (runs of at most 63, never across a row end).
template <typename Pixel> std::vector<std::uint8_t> picture(Pixel pixel) {
    std::vector<std::uint8_t> out(128, 0);
    const std::uint8_t header[] = {10, 5, 1, 8, 0, 0, 0, 0, 63, 1, 199, 0};
    std::copy(std::begin(header), std::end(header), out.begin());
    out[65] = 1;  // planes
    out[66] = 64; // bytes per line: 320
    out[67] = 1;
    for (int y = 0; y < 200; ++y) {
        int x = 0;
        while (x < 320) {
            const int value = pixel(x, y);
            int count = 1;
            while (x + count < 320 && count < 63 && pixel(x + count, y) == value)
                ++count;
            put(out, count, value);
            x += count;
        }
    }
    out.push_back(12);
    for (int k = 0; k < 768; ++k)
        out.push_back(static_cast<std::uint8_t>(k));
    return out;
}

// Every pixel different from its neighbour, half of them 192 or more: 1.5
// bytes a pixel.
std::vector<std::uint8_t> noisy() {
    return picture([](int x, int y) { return (x * 97 + y * 61 + (x * y) % 7) & 0xFF; });
}

// Bands of flat colour 40 pixels wide: long runs.
std::vector<std::uint8_t> flat() {
    return picture([](int x, int y) { return (x / 40 + y / 25 * 8) & 0xFF; });
}

// The picture in a temporary file, read from its start on every pass.
void readontopage(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    startbenchdisplay();
    std::FILE* stream = std::tmpfile();
    std::fwrite(file.data(), 1, file.size(), stream);
    for (auto _ : state)
        if (readpcx(stream, pcx.pcxheader) != PCX_OK) state.SkipWithError("not decoded");
    std::fclose(stream);
    state.SetItemsProcessed(state.iterations() * 320 * 200);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}

void BM_ReadPcxOntoPageNoisy(benchmark::State& state) {
    readontopage(state, noisy());
}
BENCHMARK(BM_ReadPcxOntoPageNoisy)->Unit(benchmark::kMicrosecond);

void BM_ReadPcxOntoPageFlat(benchmark::State& state) {
    readontopage(state, flat());
}
BENCHMARK(BM_ReadPcxOntoPageFlat)->Unit(benchmark::kMicrosecond);

void BM_DecodePcxIntoMemoryNoisy(benchmark::State& state) {
    const std::vector<std::uint8_t> file = noisy();
    pcximage image;
    for (auto _ : state) {
        if (decodepcxbytes(file.data(), file.size(), image) != PCX_OK)
            state.SkipWithError("not decoded");
        benchmark::DoNotOptimize(image.indices.data());
    }
    state.SetItemsProcessed(state.iterations() * 320 * 200);
}
BENCHMARK(BM_DecodePcxIntoMemoryNoisy)->Unit(benchmark::kMicrosecond);

} // namespace
