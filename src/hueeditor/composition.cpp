/*
 * Draws the current hue as a swatch and its three components as vertical bars, and changes a
 * component while a bar is dragged. A press reaches compositionhandler(), which opens an undo step
 * and calls setcomponent() for each new pointer height until the buttons are released. The drawing
 * and the message both read the entry of document.colourmap that hueeditor.curhue selects; a
 * negative curhue means there is none.
 */
#include "hueeditor/composition.h"

#include "display/colours.h"
#include "display/primitives.h"
#include "document/colourtransfer.h"
#include "document/document.h"
#include "document/history.h"
#include "hueeditor/refusal.h"
#include "hueeditor/state.h"
#include "hueeditor/texts.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "ui/message.h"
#include "ui/object.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

constexpr int BARHEIGHT = 64; // a cell's rows; the top one is never drawn
constexpr int MAXVALUE = 63;
constexpr int barcolours[3] = {COLOUR_LIGHTRED, COLOUR_LIGHTGREEN, COLOUR_LIGHTBLUE};

char messagebuffer[64];

int clampvalue(int v) {
    return std::clamp(v, 0, MAXVALUE);
}

// Rows of bar i's cell from top to bottom, inclusive, in a colour.
void fillbarrows(const object* ob, int i, int top, int bottom, int colour) {
    int x = 0;
    int y = 0;
    celltopixel(ob, i, 0, x, y);
    fillrect(x, y + top, x + ob->cellwidth - 1, y + bottom, colour);
}

} // namespace

void huemessage() {
    if (hueeditor.curhue < 0) return;
    const std::uint8_t* a = document.colourmap[hueeditor.curhue];
    if (hueeditor.endhue < 0) {
        std::snprintf(messagebuffer, sizeof messagebuffer, singlehuetext, a[0], a[1], a[2]);
    } else {
        const std::uint8_t* b = document.colourmap[hueeditor.endhue];
        std::snprintf(messagebuffer, sizeof messagebuffer, regionhuetext, a[0], a[1], a[2], b[0],
                      b[1], b[2]);
    }
    showmessage(messagebuffer);
}

// Raising 20 to 23 paints rows 41 to 43 in the bar's colour; lowering 23 to 20 paints the same
// rows black. This relies on the bar on screen still showing the old value.
void setcomponent(int i, int value) {
    hidepointer();
    const int o = clampvalue(document.colourmap[hueeditor.curhue][i]);
    const int n = clampvalue(value);
    // A value v fills rows 64 - v to 63 of the cell.
    if (n > o)
        fillbarrows(hueeditor.huecomposition, i, BARHEIGHT - n, BARHEIGHT - 1 - o, barcolours[i]);
    else if (n < o)
        fillbarrows(hueeditor.huecomposition, i, BARHEIGHT - o, BARHEIGHT - 1 - n, COLOUR_BLACK);
    // Stored only after the old value was used for drawing, and before huemessage(), which reads
    // the entry back.
    document.colourmap[hueeditor.curhue][i] = static_cast<std::uint8_t>(n);
    huemessage();
    sethue(hueeditor.curhue);
    showpointer();
}

void huesampledrawcell(object* ob, int col, int row) {
    if (hueeditor.curhue < 0) return;
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    fillrect(x, y, x + ob->cellwidth - 1, y + ob->cellheight - 1, hueeditor.curhue);
}

void compositiondrawcell(object* ob, int col, int) {
    if (hueeditor.curhue < 0 || col < 0 || col > 2) return;
    const int v = clampvalue(document.colourmap[hueeditor.curhue][col]);
    // For 20, rows 1 to 43 turn black and 44 to 63 take the colour. At 63 and at 0 one of the two
    // parts has no rows and is skipped.
    if (v < MAXVALUE) fillbarrows(ob, col, 1, BARHEIGHT - 1 - v, COLOUR_BLACK);
    if (v > 0) fillbarrows(ob, col, BARHEIGHT - v, BARHEIGHT - 1, barcolours[col]);
}

int compositionhandler(object* ob, int flags, int px, int py) {
    if (!(flags & (EV_LPRESS | EV_RPRESS))) return 0;
    int bar = 0;
    int row = 0;
    pixeltocell(ob, px, py, bar, row);
    if (fixedhue(hueeditor.curhue)) {
        refusefixed();
        return 1;
    }
    // Opened and noted before the first change, so the whole drag is one step.
    beginstep(barsteps[bar], hueeditor.curhue);
    notecolours(hueeditor.curhue, hueeditor.curhue);
    // No real pointer height, so the first turn sets the value even if the pointer does not move.
    int lasty = INT_MIN;
    while (input.buttons) {
        if (input.pointery != lasty) {
            lasty = input.pointery;
            // Row 1 of the cell gives 63 and row 63 gives 1; one pixel below the cell gives 0.
            // Heights further out are clamped by setcomponent().
            setcomponent(bar, ob->y + BARHEIGHT - input.pointery);
        }
        clearkey();
        pollinput();
    }
    endstep();
    document.modified = 1;
    return 1;
}
