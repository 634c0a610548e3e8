// What recording an edit as a step of the history costs, beside drawing the
// same edit: each pair makes one change, once with the step alone (opened,
// noted, closed, the oldest steps dropped as the history is full) and once
// with the drawing alone.
#include "base/geometry.h"
#include "benchdisplay.h"
#include "document/colourtransfer.h"
#include "document/document.h"
#include "document/history.h"
#include "document/tileimages.h"
#include "hueeditor/screen.h"
#include "input/input.h"
#include "mapeditor/overview.h"
#include "mapeditor/screen.h"
#include "mapeditor/state.h"
#include "platform/host/frame.h"
#include "tileeditor/refresh.h"
#include "tileeditor/screen.h"
#include "tileeditor/state.h"
#include "ui/draw.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/screenlinks.h"
#include "ui/state.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int STROKECELLS = 16; // a Dots stroke across the Edit Tile
constexpr int PAINTCELLS = 20;  // a paint drag across the map view

// The editors' objects built, those drawn here shown; the largest map.
void starteditors() {
    static const bool started = [] {
        startbenchdocument();
        createtileeditor();
        createmapeditor();
        createoverview();
        createhueeditor();
        for (object* ob : {ui.edittile, tileeditor.tileselection, ui.clusterobject,
                           mapeditor.mapobject, mapeditor.overviewobject})
            showobject(ob);
        return true;
    }();
    (void)started;
}

// Colours that differ on every pass, so that every step changes something.
int passcolour() {
    static int pass = 0;
    pass = (pass + 1) % 200;
    return 16 + pass;
}

void stroke(int colour) {
    for (int i = 0; i < STROKECELLS; ++i)
        document.tileset[document.curtile][5 * geometry.tilewidth + i % geometry.tilewidth] =
            static_cast<std::uint8_t>(colour);
}

void BM_StrokeRecorded(benchmark::State& state) {
    starteditors();
    for (auto _ : state) {
        beginstep("draw in tile %d", document.curtile);
        notetile(document.curtile);
        stroke(passcolour());
        endstep();
    }
}
BENCHMARK(BM_StrokeRecorded);

// Each cell redrawn as the pointer enters it, then the tile everywhere.
void BM_StrokeDrawn(benchmark::State& state) {
    starteditors();
    for (auto _ : state) {
        stroke(passcolour());
        for (int i = 0; i < STROKECELLS; ++i)
            redrawcell(ui.edittile, i % geometry.tilewidth, 5);
        tilechanged(document.curtile, 1);
    }
}
BENCHMARK(BM_StrokeDrawn);

void paint(int tile) {
    for (int i = 0; i < PAINTCELLS; ++i)
        document.mapblock[8 * document.mapcols + i] = static_cast<std::uint8_t>(tile);
}

void BM_PaintDragRecorded(benchmark::State& state) {
    starteditors();
    for (auto _ : state) {
        beginstep("paint # cells");
        const int tile = passcolour();
        for (int i = 0; i < PAINTCELLS; ++i) {
            notemapcell(8 * document.mapcols + i);
            document.mapblock[8 * document.mapcols + i] = static_cast<std::uint8_t>(tile);
        }
        endstep();
    }
}
BENCHMARK(BM_PaintDragRecorded);

void BM_PaintDragDrawn(benchmark::State& state) {
    starteditors();
    for (auto _ : state) {
        paint(passcolour());
        for (int i = 0; i < PAINTCELLS; ++i)
            redrawcell(mapeditor.mapobject, i, 8);
    }
}
BENCHMARK(BM_PaintDragDrawn);

void blend(int start) {
    for (int e = 16; e < 256; ++e)
        for (int i = 0; i < 3; ++i)
            document.colourmap[e][i] = static_cast<std::uint8_t>((start + e / 4) & 63);
}

void BM_BlendRecorded(benchmark::State& state) {
    starteditors();
    for (auto _ : state) {
        beginstep("Blend %d-%d", 16, 255);
        notecolours(16, 255);
        blend(passcolour());
        endstep();
    }
}
BENCHMARK(BM_BlendRecorded);

// The colour map sent to the adapter, and the window's frame made again
// through it at 3x, as a new colour map makes the host do.
void BM_BlendDrawn(benchmark::State& state) {
    starteditors();
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(host::SCREEN_WIDTH * 3) *
                                     host::SCREEN_HEIGHT * 3);
    for (auto _ : state) {
        blend(passcolour());
        setpalette();
        host::convertframe(frame.data(), host::SCREEN_WIDTH * 3, 3, host::daclookup());
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_BlendDrawn);

// The smallest map made the largest and back, one resize a pass.
void resize() {
    if (document.mapcols == 287)
        resizemap(geometry.mapviewcols, geometry.mapviewrows);
    else
        resizemap(287, 167);
}

void BM_ResizeLargestRecorded(benchmark::State& state) {
    starteditors();
    for (auto _ : state) {
        beginstep("map size %d x %d", 287, 167);
        notemap();
        resize();
        endstep();
    }
    state.counters["history MiB"] = static_cast<double>(historybytes()) / (1 << 20);
}
BENCHMARK(BM_ResizeLargestRecorded);

// The resize and the overview drawn again, as the overview does after one.
void BM_ResizeLargestDrawn(benchmark::State& state) {
    starteditors();
    for (auto _ : state) {
        resize();
        drawobject(mapeditor.overviewobject);
    }
}
BENCHMARK(BM_ResizeLargestDrawn);

} // namespace
