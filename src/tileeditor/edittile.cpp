#include "tileeditor/edittile.h"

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

namespace {

int tilepixel(int col, int row) {
    return tileset[curtile][row * tilewidth + col];
}

void settilepixel(int col, int row, int colour) {
    tileset[curtile][row * tilewidth + col] = static_cast<std::uint8_t>(colour);
}

pixelpanel panel() {
    return {edittile, &tilebox, &tilepaste, tilepixel, settilepixel, 0};
}

} // namespace

void edittiledrawcell(object* ob, int col, int row) {
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    const int inset = ob->grid >= 0 ? 1 : 0;
    fillrect(x + inset, y + inset, x + ob->cellwidth - 1, y + ob->cellheight - 1,
             tilepixel(col, row));
}

int edittilehandler(object* ob, int flags, int px, int py) {
    const pixelpanel p = panel();
    int cx = 0;
    int cy = 0;
    pixeltocell(ob, px, py, cx, cy);
    hidedragbox(&tilebox);

    if (flags & EV_LPRESS) {
        pickorcopy(p, cx, cy);
    } else if (flags & EV_RPRESS) {
        saveundo(UNDO_TILE, curtile);
        if (drawmode == DM_PASTE && largepaste(tilepaste)) {
            placepaste(p, cx, cy);
        } else if (drawmode == DM_LINE) {
            placeline(p, cx, cy);
        } else {
            setpixel(curtile, cx, cy, curcolour);
            followdots(p, cx, cy);
        }
        tilechanged(curtile, 1);
    } else if ((flags & EV_KEY) && eventkey >= '1' && eventkey <= '8') {
        setpixel(curtile, cx, cy, recentcolours[eventkey - '1']);
        clearkey();
    }

    showpastebox(p);
    return 1;
}

void edittileenter(object*) {
    hidepointer();
    showdragbox(&tilebox);
}

void edittileleave(object*) {
    hidedragbox(&tilebox);
    showpointer();
}
