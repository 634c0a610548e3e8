#include "mapeditor/scrolling.h"

#include "display/video.h"
#include "document/document.h"
#include "input/input.h"
#include "input/state.h"
#include "mapeditor/mapview.h"
#include "mapeditor/state.h"
#include "ui/object.h"

#include <algorithm>

namespace {

constexpr int FASTESTSTEP = 8;   // cells per pass at full speed
constexpr int FASTESTCOUNT = 32; // the count from which the step is the fastest
constexpr int STEPWAIT_MS = 100; // after every step that moved the view

int scrollstep() {
    return mapeditor.scrollcount == 1 ? 1 : std::min(mapeditor.scrollcount / 4, FASTESTSTEP);
}

// -1 with the pointer on the low edge (0), 1 on the high edge, 0 between.
int edgeside(int position, int last) {
    if (position <= 0) return -1;
    return position >= last ? 1 : 0;
}

} // namespace

void scrollatedges() {
    const int oldx = mapeditor.mapx;
    const int oldy = mapeditor.mapy;
    bool atedge = false;
    if (input.buttons != 0) {
        mapeditor.scrollcount = 1;
    } else {
        const int step = scrollstep();
        const int sidex = edgeside(input.pointerx, SCREEN_WIDTH - 1);
        const int sidey = edgeside(input.pointery, SCREEN_HEIGHT - 1);
        mapeditor.mapx += sidex * step;
        mapeditor.mapy += sidey * step;
        atedge = sidex != 0 || sidey != 0;
        clampmaporigin();
    }
    // Passes keep coming while the pointer rests on an edge.
    requestidlepasses(atedge);
    const bool moved = mapeditor.mapx != oldx || mapeditor.mapy != oldy;
    if (atedge) {
        // Past the fastest count the step no longer changes.
        if (mapeditor.scrollcount < FASTESTCOUNT) ++mapeditor.scrollcount;
        if (moved) delay(STEPWAIT_MS);
    } else {
        mapeditor.scrollcount = 1;
    }
    if (moved) {
        setcurrent(-1);
        redrawmapview();
        showtopleft();
    } else {
        synccurrent();
    }
}
