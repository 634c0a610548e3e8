// The shown page to the 32-bit frame, against a plain copy of as many bytes.
#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"
#include "platform/host/frame.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// Sets mode 13h, then switches off its chained addressing so that each of the four planes holds
// every fourth pixel: 16000 bytes a plane, 64000 pixels in all. Each word written has the
// register's index in the low byte and its value in the high byte.
void fillpage() {
    bios::setmode(0x13);
    adapter::outportw(adapter::SEQUENCER_INDEX, 0x06 << 8 | adapter::SEQ_MEMORY_MODE);
    adapter::outportw(adapter::CRTC_INDEX, 0xE3 << 8 | adapter::CRTC_MODE_CONTROL);
    adapter::outportw(adapter::CRTC_INDEX, 0x00 << 8 | adapter::CRTC_UNDERLINE_LOCATION);
    for (int k = 0; k < 4; ++k)
        for (std::uint32_t a = 0; a < 16000; ++a)
            adapter::plane(k)[a] = static_cast<std::uint8_t>(a * 7 + k);
}

std::size_t outputpixels(int scale) {
    return static_cast<std::size_t>(host::SCREEN_WIDTH * scale) * host::SCREEN_HEIGHT * scale;
}

void BM_ConvertFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    fillpage();
    // Looked up once before the loop, so the conversion is timed without it; BM_DacLookup times
    // the lookup itself.
    const host::pixellookup colours = host::daclookup();
    std::vector<std::uint32_t> out(outputpixels(scale));
    for (auto _ : state) {
        host::convertframe(out.data(), host::SCREEN_WIDTH * scale, scale, colours);
        benchmark::DoNotOptimize(out.data());
        // Makes the compiler treat the frame as read, so it cannot drop the writes of a pass.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size() * 4));
}

void BM_CopySameBytes(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    std::vector<std::uint32_t> in(outputpixels(scale), 0x123456);
    std::vector<std::uint32_t> out(in.size());
    for (auto _ : state) {
        // Four bytes a pixel, the size of the frame BM_ConvertFrame writes at this scale, so the
        // two byte rates compare directly.
        std::memcpy(out.data(), in.data(), in.size() * 4);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size() * 4));
}

void BM_DacLookup(benchmark::State& state) {
    fillpage();
    for (auto _ : state)
        benchmark::DoNotOptimize(host::daclookup());
}

} // namespace

// The argument is the scale; 3 gives nine times the pixels of 1.
BENCHMARK(BM_ConvertFrame)->Arg(1)->Arg(3);
BENCHMARK(BM_CopySameBytes)->Arg(1)->Arg(3);
BENCHMARK(BM_DacLookup);
