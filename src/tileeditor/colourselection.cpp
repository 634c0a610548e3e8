/*
 * Shows the recent colours as a column of cells, where a left press makes one current and a right
 * press puts it in place of the current colour in the pixels.
 */
#include "display/colours.h"
#include "display/primitives.h"
#include "input/input.h"
#include "tileeditor/colours.h"
#include "tileeditor/state.h"
#include "ui/draw.h"
#include "ui/object.h"
#include "ui/state.h"

void colourselectiondrawcell(object* ob, int col, int row) {
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    fillrect(x + 1, y + 1, x + 7, y + 7, ui.recentcolours[row]);
}

void colourselectiondrawall(object* ob) {
    for (int r = 0; r < ob->rows; ++r)
        redrawcell(ob, 0, r);
    drawframe(ob->x, ob->y, ob->x + 8, ob->y + 8, COLOUR_WHITE);
    showcolour();
}

int colourselectionhandler(object* ob, int flags, int px, int py) {
    int col = 0;
    int row = 0;
    pixeltocell(ob, px, py, col, row);
    const int colour = ui.recentcolours[row];
    if (flags & EV_LPRESS) {
        promotecolour(row);
    } else if (flags & EV_RPRESS) {
        // Kept because the two colours then trade places: a press on slot 3 leaves the old colour
        // there and the new one in slot 0.
        const int old = ui.curcolour();
        replacecurrentcolour(colour);
        ui.recentcolours[row] = old;
        ui.recentcolours[0] = colour;
        drawobject(ob);
        showcolour();
    }
    return 1;
}
