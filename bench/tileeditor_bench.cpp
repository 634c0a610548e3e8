#include "base/geometry.h"
#include "benchdisplay.h"
#include "display/video.h"
#include "document/document.h"
#include "document/tileimages.h"
#include "input/input.h"
#include "tileeditor/refresh.h"
#include "tileeditor/screen.h"
#include "tileeditor/state.h"
#include "tileeditor/zoom.h"
#include "ui/draw.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The tile editor as start-up leaves it, without the title box.
void starteditor(bool zoom) {
    static const bool started = [] {
        startbenchdocument();
        createtileeditor();
        entertileeditor();
        return true;
    }();
    (void)started;
    if (zoom != (tileeditor.zoommode != 0)) togglezoom();
}

// The whole screen as entertileeditor draws it.
void BM_EnterTileEditor(benchmark::State& state) {
    starteditor(false);
    for (auto _ : state)
        entertileeditor();
}
BENCHMARK(BM_EnterTileEditor);

// The largest Zoomed Cluster redrawn: 96 x 64 cells of 2 x 2 pixels.
void BM_DrawLargestZoomedCluster(benchmark::State& state) {
    starteditor(true);
    resizecluster(geometry.clustermaxcols, geometry.clustermaxrows);
    for (auto _ : state)
        drawobject(tileeditor.zoomedcluster);
}
BENCHMARK(BM_DrawLargestZoomedCluster);

// What a button release after a Dots stroke costs: one tile in every view.
void BM_TileChangedEverywhere(benchmark::State& state) {
    starteditor(false);
    for (auto _ : state)
        tilechanged(document.curtile, 1);
}
BENCHMARK(BM_TileChangedEverywhere);

// One Edit Tile cell, as a Dots drag redraws it.
void BM_RedrawOneEditTileCell(benchmark::State& state) {
    starteditor(false);
    for (auto _ : state)
        redrawcell(ui.edittile, 5, 5);
}
BENCHMARK(BM_RedrawOneEditTileCell);

} // namespace
