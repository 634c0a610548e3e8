#include "base/geometry.h"
#include "benchdisplay.h"
#include "display/video.h"
#include "document/document.h"
#include "document/tileimages.h"
#include "input/input.h"
#include "input/state.h"
#include "mapeditor/screen.h"
#include "mapeditor/scrolling.h"
#include "mapeditor/state.h"
#include "ui/draw.h"
#include "ui/message.h"
#include "ui/object.h"

#include <benchmark/benchmark.h>

namespace {

// The map editor on the largest map, with tiles of the given size.
void startmapeditor(int size) {
    static int started = 0;
    if (started == size) return;
    if (started == 0) {
        startbenchdisplay();
        startinput(INPUT_KEYBOARD);
    }
    started = size;
    settilegeometry(size);
    initobjects();
    allocdocument();
    buildtileimages();
    allocmap();
    allocmapbuffer();
    resizemap(287, 167);
    for (int i = 0; i < 287 * 167; ++i)
        document.mapblock[i] = static_cast<std::uint8_t>(i % 251);
    initmessagearea();
    mapeditor.mapeditorscreen.objectcount = 0;
    createmapeditor();
    entermapeditor();
}

// The whole view drawn with latch copies: 20 x 11 or 40 x 22 tiles.
void BM_DrawMapView(benchmark::State& state) {
    startmapeditor(static_cast<int>(state.range(0)));
    for (auto _ : state)
        drawobject(mapeditor.mapobject);
}
BENCHMARK(BM_DrawMapView)->Arg(16)->Arg(8);

// One pass of edge scrolling at the fastest step, the view redrawn; the
// 100 ms wait after it is the host's and costs nothing here.
void BM_ScrollStep(benchmark::State& state) {
    startmapeditor(static_cast<int>(state.range(0)));
    mapeditor.mapx = 100;
    input.pointery = 80;
    mapeditor.scrollcount = 32;
    int edge = 0;
    for (auto _ : state) {
        input.pointerx = edge;
        scrollatedges();
        edge = edge == 0 ? 319 : 0;
    }
}
BENCHMARK(BM_ScrollStep)->Arg(16)->Arg(8);

} // namespace
