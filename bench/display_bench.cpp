/*
 * Times the drawing routines one by one: a full fill, latch copies, a line of text, the pointer's
 * sprite and an XOR frame. Each benchmark calls startbenchdisplay before its loop, so it can run
 * alone and the set-up is not timed. They all draw on the one display and share its plot mode, so
 * a benchmark that changes the mode must put it back.
 */
#include "benchdisplay.h"
#include "display/blit.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_FillScreen(benchmark::State& state) {
    startbenchdisplay();
    int colour = 0;
    for (auto _ : state)
        fillrect(0, 0, 319, 199, ++colour & 0xFF);
    // The corners are inclusive, 0 to 319 and 0 to 199, hence 320 * 200 pixels a pass.
    state.SetItemsProcessed(state.iterations() * 320 * 200);
}
BENCHMARK(BM_FillScreen);

// A screen of 16 x 16 tiles painted from page 2, as the map view does.
void BM_LatchCopyTileScreen(benchmark::State& state) {
    startbenchdisplay();
    for (auto _ : state) {
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 20; ++col)
                latchcopy(((row * 20 + col) & 0xFF) * 64, 0xA800, 4, 16, row * 16 * 80 + col * 4);
    }
    state.SetItemsProcessed(state.iterations() * 240);
}
BENCHMARK(BM_LatchCopyTileScreen);

void BM_TextLine(benchmark::State& state) {
    startbenchdisplay();
    for (auto _ : state)
        drawtext("The quick brown fox jumps over it", 15, 1, 14, 4, 100);
    state.SetItemsProcessed(state.iterations() * 33);
}
BENCHMARK(BM_TextLine);

// The pointer's cycle: save under, draw the sprite, put the saved block back.
void BM_PointerCycle(benchmark::State& state) {
    startbenchdisplay();
    std::vector<std::uint8_t> shape(16 * 16, 15), under(16 * 16);
    // Index i * 17 is row i, column i, so colour 0 runs down the diagonal.
    for (int i = 0; i < 16; ++i)
        shape[i * 17] = 0;
    int x = 0;
    for (auto _ : state) {
        // x stays within 0 to 299, so the 16 pixel wide block ends at 314 at most, inside the 320
        // pixel row.
        x = (x + 1) % 300;
        getimage(x, 50, 16, 16, under.data());
        putsprite(shape.data(), 16, 16, x, 50);
        putimage(under.data(), 16, 16, x, 50);
    }
}
BENCHMARK(BM_PointerCycle);

void BM_XorRubberBand(benchmark::State& state) {
    startbenchdisplay();
    setplotmode(PLOT_XOR);
    for (auto _ : state)
        drawframe(10, 10, 300, 180, 0x0F);
    setplotmode(PLOT_COPY);
}
BENCHMARK(BM_XorRubberBand);

} // namespace
