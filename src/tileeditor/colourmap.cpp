/*
 * Shows the colours in rows of 16, so row 2, column 5 is colour 37, and turns presses on them into
 * colour choices.
 */
#include "display/primitives.h"
#include "input/input.h"
#include "tileeditor/colours.h"
#include "ui/object.h"

void colourmapdrawcell(object* ob, int col, int row) {
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    fillrect(x + 1, y + 1, x + 6, y + 5, row * 16 + col);
}

int colourmaphandler(object* ob, int flags, int px, int py) {
    int col = 0;
    int row = 0;
    pixeltocell(ob, px, py, col, row);
    const int colour = row * 16 + col;
    // The replacement comes first, while curcolour is still the old colour; selectcolour then
    // changes it.
    if (flags & EV_RPRESS) replacecurrentcolour(colour);
    selectcolour(colour);
    return 1;
}
