#include "mapeditor/mapview.h"

#include "display/colours.h"
#include "display/tileimages.h"
#include "document/document.h"
#include "document/history.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "mapeditor/state.h"
#include "mapeditor/texts.h"
#include "ui/dragbox.h"
#include "ui/draw.h"
#include "ui/message.h"
#include "ui/object.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

char topleftmessage[40];
char cursormessage[40];

// The step of a right drag that paints, from the press to the release; 0 when none.
int paintingstep = 0;

// The painting step ends when the right button is up.
void endpainting() {
    if (paintingstep != 0 && !(input.buttons & RIGHT_BUTTON) && openstep() == paintingstep)
        endstep();
    if (openstep() != paintingstep) paintingstep = 0;
}

// Paints go on in the step the press opened, or in one of their own.
void painting() {
    if (paintingstep == 0 || openstep() != paintingstep) paintingstep = beginstep(paintstep);
}

bool onmap(int x, int y) {
    return x >= 0 && y >= 0 && x < document.mapcols && y < document.maprows;
}

// "cursor = (x, y)" with the map cell under view cell (col, row).
void showcursor(int col, int row) {
    std::snprintf(cursormessage, sizeof cursormessage, cursorformat, mapeditor.mapx + col,
                  mapeditor.mapy + row);
    showmessage(cursormessage);
}

void cellcentre(const object* ob, int col, int row, int& x, int& y) {
    celltopixel(ob, col, row, x, y);
    x += ob->cellwidth / 2;
    y += ob->cellheight / 2;
}

// Left press: a click takes one cell's tile, a drag a block of cells.
void selectregion(object* ob, int col, int row) {
    int x = 0;
    int y = 0;
    cellcentre(ob, col, row, x, y);
    dragframe(x, y, ob->x, ob->x + ob->width - 1, ob->y, ob->y + ob->height - 1, ob->cellwidth,
              ob->cellheight, COLOUR_WHITE, nullptr);
    int col2 = 0;
    int row2 = 0;
    pixeltocell(ob, x, y, col2, row2);
    if (col2 == col && row2 == row) {
        const int tile = mapcell(mapeditor.mapx + col, mapeditor.mapy + row);
        document.curtile = tile;
        mapeditor.mapbuffer[0] = static_cast<std::uint8_t>(tile);
        mapeditor.bufcols = 1;
        mapeditor.bufrows = 1;
    } else {
        if (col2 < col) std::swap(col, col2);
        if (row2 < row) std::swap(row, row2);
        cellcentre(ob, col, row, x, y);
        placepointer(x, y);
        mapeditor.bufcols = col2 - col + 1;
        mapeditor.bufrows = row2 - row + 1;
        for (int j = row; j <= row2; ++j)
            for (int i = col; i <= col2; ++i)
                mapeditor.mapbuffer[(j - row) * mapeditor.bufcols + (i - col)] =
                    static_cast<std::uint8_t>(mapcell(mapeditor.mapx + i, mapeditor.mapy + j));
    }
    int nowcol = 0;
    int nowrow = 0;
    pixeltocell(ob, input.pointerx, input.pointery, nowcol, nowrow);
    showcursor(nowcol, nowrow);
}

// curtile into the map cell under view cell (col, row); a cell beyond a
// small map is not written.
void paintcell(object* ob, int col, int row) {
    if (setmapcell(mapeditor.mapx + col, mapeditor.mapy + row, document.curtile))
        redrawcell(ob, col, row);
}

// Right press: the buffer, clipped at the map's right and bottom edges, or
// curtile when the buffer is a single cell.
void placebuffer(object* ob, int col, int row) {
    if (mapeditor.bufcols > 1 || mapeditor.bufrows > 1) {
        beginstep(placestep, mapeditor.bufcols, mapeditor.bufrows);
        for (int i = 0; i < mapeditor.bufcols && mapeditor.mapx + col + i < document.mapcols; ++i) {
            for (int j = 0; j < mapeditor.bufrows && mapeditor.mapy + row + j < document.maprows;
                 ++j) {
                setmapcell(mapeditor.mapx + col + i, mapeditor.mapy + row + j,
                           mapeditor.mapbuffer[j * mapeditor.bufcols + i]);
                redrawcell(ob, col + i, row + j);
            }
        }
        endstep();
    } else {
        paintingstep = 0;
        painting();
        paintcell(ob, col, row);
    }
}

} // namespace

int mapcell(int x, int y) {
    return onmap(x, y) ? document.mapblock[y * document.mapcols + x] : 0;
}

int setmapcell(int x, int y, int tile) {
    if (!onmap(x, y)) return 0;
    notemapcell(y * document.mapcols + x);
    document.mapblock[y * document.mapcols + x] = static_cast<std::uint8_t>(tile);
    return 1;
}

void mapdrawcell(object* ob, int col, int row) {
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    painttile(mapcell(mapeditor.mapx + col, mapeditor.mapy + row), x, y);
}

void mapdrawall(object* ob) {
    // The map may have changed size under the view (a load, an undo).
    clampmaporigin();
    for (int row = 0; row < ob->rows; ++row)
        for (int col = 0; col < ob->cols; ++col)
            mapdrawcell(ob, col, row);
}

void mapenter(object*) {
    hidepointer();
    showdragbox(&mapeditor.mapdrag);
}

void mapleave(object*) {
    hidedragbox(&mapeditor.mapdrag);
    showpointer();
}

int maphandler(object* ob, int flags, int px, int py) {
    int col = 0;
    int row = 0;
    pixeltocell(ob, px, py, col, row);
    endpainting();
    if (flags & EV_LPRESS) {
        hidedragbox(&mapeditor.mapdrag);
        selectregion(ob, col, row);
        setdragboxsize(&mapeditor.mapdrag, mapeditor.bufcols, mapeditor.bufrows);
        showdragbox(&mapeditor.mapdrag);
        return 1;
    }
    if (flags & EV_RPRESS) {
        hidedragbox(&mapeditor.mapdrag);
        placebuffer(ob, col, row);
        document.modified = 1;
        showcursor(col, row);
        showdragbox(&mapeditor.mapdrag);
        return 1;
    }
    if ((input.buttons & RIGHT_BUTTON) && mapeditor.bufcols == 1 && mapeditor.bufrows == 1) {
        hidedragbox(&mapeditor.mapdrag);
        painting();
        paintcell(ob, col, row);
        document.modified = 1;
        showcursor(col, row);
        showdragbox(&mapeditor.mapdrag);
        return 1;
    }
    showcursor(col, row);
    trackdragbox(&mapeditor.mapdrag);
    return 0;
}

void redrawmapview() {
    hidedragbox(&mapeditor.mapdrag);
    drawobject(mapeditor.mapobject);
    showdragbox(&mapeditor.mapdrag);
}

void showtopleft() {
    std::snprintf(topleftmessage, sizeof topleftmessage, topleftformat, mapeditor.mapx,
                  mapeditor.mapy);
    showmessage(topleftmessage);
}
