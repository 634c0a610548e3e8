#include "mapeditor/overview.h"

#include "base/geometry.h"
#include "display/colours.h"
#include "display/primitives.h"
#include "document/document.h"
#include "input/input.h"
#include "input/pointer.h"
#include "mapeditor/helptexts.h"
#include "mapeditor/mapview.h"
#include "mapeditor/state.h"
#include "ui/dragbox.h"
#include "ui/mainloop.h"
#include "ui/object.h"
#include "ui/objecttable.h"
#include "ui/screen.h"

#include <algorithm>

namespace {

constexpr int OVERVIEW_X = 16;
constexpr int OVERVIEW_Y = 16;
constexpr int MAPFRAME = COLOUR_LIGHTBLUE;
constexpr int VIEWFRAME = COLOUR_LIGHTGREEN;

// The colour of a tile's middle pixel.
int middlecolour(int tile) {
    return document
        .tileset[tile][(geometry.tileheight / 2) * geometry.tilewidth + geometry.tilewidth / 2];
}

// The part of the map the object shows: a map may be loaded larger than it.
int showncols() {
    return std::min(document.mapcols, OVERVIEW_COLS);
}
int shownrows() {
    return std::min(document.maprows, OVERVIEW_ROWS);
}

// The frame of the view's cells, cut at the object's edges; nothing when the
// view lies beyond what the object shows.
void drawviewframe(const object* ob) {
    clampmaporigin();
    const int left = mapeditor.mapx;
    const int top = mapeditor.mapy;
    const int right = std::min(mapeditor.mapx + geometry.mapviewcols - 1, OVERVIEW_COLS - 1);
    const int bottom = std::min(mapeditor.mapy + geometry.mapviewrows - 1, OVERVIEW_ROWS - 1);
    if (left > right || top > bottom) return;
    drawframe(ob->x + left, ob->y + top, ob->x + right, ob->y + bottom, VIEWFRAME);
}

} // namespace

void overviewdrawcell(object* ob, int col, int row) {
    if (col >= showncols() || row >= shownrows()) return;
    plotpixel(ob->x + col, ob->y + row, middlecolour(mapcell(col, row)));
}

void overviewdrawall(object* ob) {
    const int x0 = ob->x;
    const int y0 = ob->y;
    const int cols = showncols();
    const int rows = shownrows();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            plotpixel(x0 + x, y0 + y, middlecolour(document.mapblock[y * document.mapcols + x]));
    if (rows < OVERVIEW_ROWS)
        fillrect(x0, y0 + rows, x0 + OVERVIEW_COLS - 1, y0 + OVERVIEW_ROWS - 1, COLOUR_BLACK);
    if (cols < OVERVIEW_COLS)
        fillrect(x0 + cols, y0, x0 + OVERVIEW_COLS - 1, y0 + std::min(rows, OVERVIEW_ROWS - 1),
                 COLOUR_BLACK);
    // A map that goes on past the object has that side of its frame on the border.
    drawframe(x0 - 1, y0 - 1, x0 + cols, y0 + rows, MAPFRAME);
    drawviewframe(ob);
}

void overviewenter(object*) {
    hidepointer();
    showdragbox(&mapeditor.overviewdrag);
}

void overviewleave(object*) {
    hidedragbox(&mapeditor.overviewdrag);
    showpointer();
    setpointershape(nullptr);
}

int createoverview() {
    // clang-format off
    const objectrow table[] = {
        // object, help, x, y,
        //   cols, rows, cell width, cell height, border, grid, events,
        //   drawall, drawcell, handler, enter, leave, in which arrangement
        {&mapeditor.overviewobject, overviewhelp, OVERVIEW_X, OVERVIEW_Y,
            OVERVIEW_COLS, OVERVIEW_ROWS, 1, 1, COLOUR_LIGHTRED, -1, EV_MOVE | EV_LPRESS | EV_RPRESS,
            overviewdrawall, overviewdrawcell, overviewhandler, overviewenter, overviewleave, nullptr},
    };
    // clang-format on
    if (!buildobjects(mapeditor.overviewscreen, table)) return 0;
    initdragbox(&mapeditor.overviewdrag, mapeditor.overviewobject, geometry.mapviewcols,
                geometry.mapviewrows, DB_POINTER, 0, COLOUR_WHITE);
    return 1;
}

// Showing and leaving it are the steps every screen shares.
screen overviewscreenrecord() {
    return {
        .name = "overview",
        .curscreenvalue = 2,
        .create = createoverview,
        .defaulthandler = clearkeyhandler,
    };
}
