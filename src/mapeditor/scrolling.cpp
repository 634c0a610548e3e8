#include "mapeditor/scrolling.h"

#include <algorithm>

#include "display/video.h"
#include "document/document.h"
#include "input/input.h"
#include "mapeditor/mapview.h"
#include "mapeditor/state.h"
#include "ui/object.h"

namespace {

constexpr int FASTESTSTEP = 8;   // cells per pass at full speed
constexpr int FASTESTCOUNT = 32; // the count from which the step is the fastest
constexpr int STEPWAIT_MS = 100; // after every step that moved the view

int scrollstep() {
    return scrollcount == 1 ? 1 : std::min(scrollcount / 4, FASTESTSTEP);
}

} // namespace

void scrollatedges() {
    const int oldx = mapx;
    const int oldy = mapy;
    bool atedge = false;
    if (buttons != 0) {
        scrollcount = 1;
    } else {
        const int step = scrollstep();
        if (pointerx <= 0) {
            mapx -= step;
            atedge = true;
        } else if (pointerx >= SCREEN_WIDTH - 1) {
            mapx += step;
            atedge = true;
        }
        if (pointery <= 0) {
            mapy -= step;
            atedge = true;
        } else if (pointery >= SCREEN_HEIGHT - 1) {
            mapy += step;
            atedge = true;
        }
        clampmaporigin();
    }
    // Passes keep coming while the pointer rests on an edge.
    requestidlepasses(atedge);
    const bool moved = mapx != oldx || mapy != oldy;
    if (atedge) {
        // Past the fastest count the step no longer changes.
        if (scrollcount < FASTESTCOUNT) ++scrollcount;
        if (moved) delay(STEPWAIT_MS);
    } else {
        scrollcount = 1;
    }
    if (moved) {
        setcurrent(-1);
        redrawmapview();
        showtopleft();
    } else {
        synccurrent();
    }
}
