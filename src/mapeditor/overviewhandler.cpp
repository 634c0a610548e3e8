#include "base/geometry.h"
#include "display/colours.h"
#include "display/primitives.h"
#include "display/video.h"
#include "document/document.h"
#include "document/history.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "mapeditor/mapview.h"
#include "mapeditor/overview.h"
#include "mapeditor/state.h"
#include "mapeditor/texts.h"
#include "ui/dragbox.h"
#include "ui/draw.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/popup.h"
#include "ui/screen.h"
#include "ui/texts.h"

#include <algorithm>
#include <cstdio>

namespace {

char sizemessage[40];

void showmapsize(int cols, int rows) {
    std::snprintf(sizemessage, sizeof sizemessage, mapsizeformat, cols, rows);
    showmessage(sizemessage);
}

// While the right button drags the corner: the cell under it.
void sizefeedback(int, int, int x, int y) {
    int col = 0;
    int row = 0;
    pixeltocell(mapeditor.overviewobject, x, y, col, row);
    showmapsize(col, row);
}

// The resize frame from the object's origin to the corner, in XOR: drawn
// once it stays, drawn again it is gone.
void xorframe(const object* ob, int x, int y) {
    hidepointer();
    setplotmode(PLOT_XOR);
    drawframe(ob->x, ob->y, x, y, COLOUR_WHITE);
    setplotmode(PLOT_COPY);
    showpointer();
}

// Left press: the view follows the pointer until the buttons come up, then
// the map editor shows it there.
void chooseview(object* ob) {
    int shownx = -1;
    int showny = -1;
    while (input.buttons) {
        int col = 0;
        int row = 0;
        pixeltocell(ob, input.pointerx, input.pointery, col, row);
        mapeditor.mapx = col - geometry.mapviewcols / 2;
        mapeditor.mapy = row - geometry.mapviewrows / 2;
        clampmaporigin();
        if (mapeditor.mapx != shownx || mapeditor.mapy != showny) {
            hidedragbox(&mapeditor.overviewdrag);
            showtopleft();
            showdragbox(&mapeditor.overviewdrag);
            shownx = mapeditor.mapx;
            showny = mapeditor.mapy;
        }
        pollinput();
        clearkey();
    }
    switchscreen("map editor");
}

// Right press: a frame dragged from the origin gives the new size.
void resizefromframe(object* ob) {
    hidedragbox(&mapeditor.overviewdrag);
    showpointer();
    int x = ob->x;
    int y = ob->y;
    dragframe(x, y, ob->x, ob->x + OVERVIEW_COLS, ob->y, ob->y + OVERVIEW_ROWS, 1, 1, COLOUR_WHITE,
              sizefeedback);
    int col = 0;
    int row = 0;
    pixeltocell(ob, x, y, col, row);
    xorframe(ob, x, y);
    const int cols = std::max(col, geometry.mapviewcols);
    const int rows = std::max(row, geometry.mapviewrows);
    if (cols == document.mapcols && rows == document.maprows) {
        xorframe(ob, x, y);
    } else if (!confirm(resizequestion, answeryes, answerno, answerkey)) {
        xorframe(ob, x, y);
    } else {
        showmapsize(cols, rows);
        beginstep(resizestep, cols, rows);
        notemap();
        const int resized = resizemap(cols, rows);
        endstep();
        clampmaporigin();
        if (resized) {
            drawobject(ob);
        } else {
            showmessage(outofmemorytext);
            xorframe(ob, x, y);
        }
    }
    hidepointer();
    showdragbox(&mapeditor.overviewdrag);
}

} // namespace

int overviewhandler(object* ob, int flags, int, int) {
    if (flags & EV_LPRESS)
        chooseview(ob);
    else if (flags & EV_RPRESS)
        resizefromframe(ob);
    else
        trackdragbox(&mapeditor.overviewdrag);
    return 0;
}
