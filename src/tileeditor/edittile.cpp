/*
 * Shows the current tile enlarged and connects it to the shared pixel panel code. The tilepanel
 * function bundles the object, drag box, paste buffer and pixel functions, and the handler, enter
 * and leave functions each pass on a fresh bundle. The pixel functions look up document.curtile at
 * each call, so they follow a change of tile.
 */
#include "tileeditor/edittile.h"

#include "base/geometry.h"
#include "display/primitives.h"
#include "document/document.h"
#include "input/input.h"
#include "input/pointer.h"
#include "tileeditor/pixelpanel.h"
#include "tileeditor/refresh.h"
#include "tileeditor/state.h"
#include "tileeditor/undo.h"
#include "ui/dragbox.h"
#include "ui/object.h"
#include "ui/state.h"

namespace {

int tilepixel(int col, int row) {
    // Pixels lie row by row: in a tile 8 wide, column 3 of row 2 is at 2 * 8 + 3 = 19.
    return document.tileset[document.curtile][row * geometry.tilewidth + col];
}

void settilepixel(int col, int row, int colour) {
    document.tileset[document.curtile][row * geometry.tilewidth + col] =
        static_cast<std::uint8_t>(colour);
}

void tiledot(int col, int row, int colour) {
    setpixel(document.curtile, col, row, colour);
}

void tiledrawn(int, int) {
    tilechanged(document.curtile, 1);
}

// With redraweach at 0, pastes and lines are not redrawn cell by cell; tiledrawn reports the
// changed tile once at the end.
pixelpanel tilepanel() {
    return {ui.edittile,
            &tileeditor.tilebox,
            &tileeditor.tilepaste,
            tilepixel,
            settilepixel,
            0,
            UNDO_TILE,
            tiledot,
            tiledot,
            tiledrawn};
}

} // namespace

void edittiledrawcell(object* ob, int col, int row) {
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    // With a grid the cell's first row and column of pixels are left to the grid lines; a negative
    // grid means none, and the colour fills the whole cell.
    const int inset = ob->grid >= 0 ? 1 : 0;
    fillrect(x + inset, y + inset, x + ob->cellwidth - 1, y + ob->cellheight - 1,
             tilepixel(col, row));
}

int edittilehandler(object*, int flags, int px, int py) {
    return pixelpanelhandler(tilepanel(), flags, px, py);
}

void edittileenter(object*) {
    pixelpanelenter(tilepanel());
}

void edittileleave(object*) {
    pixelpanelleave(tilepanel());
}
