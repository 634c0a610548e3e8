/*
 * Shows the colour map as a grid, marks the selected hue or region on it, and handles presses
 * there. A left press runs a drag and ends in selecthues(), which moves the mark; a right press
 * copies the current hue into the entry under the pointer and leaves the selection alone. The
 * selection is the pair hueeditor.curhue and hueeditor.endhue, where a negative endhue means a
 * single hue. Entry numbers are row * HUEMAP_COLS + column throughout.
 */
#include "hueeditor/huemap.h"

#include "display/colours.h"
#include "display/primitives.h"
#include "document/colourtransfer.h"
#include "document/document.h"
#include "document/history.h"
#include "hueeditor/composition.h"
#include "hueeditor/refusal.h"
#include "hueeditor/state.h"
#include "hueeditor/texts.h"
#include "input/input.h"
#include "input/pointer.h"
#include "ui/dragbox.h"
#include "ui/draw.h"
#include "ui/object.h"

#include <algorithm>

namespace {

constexpr int UNMARKED = COLOUR_WHITE; // the grid colour
constexpr int MARKED = COLOUR_DARKGREY;
constexpr int DRAGCOLOUR = COLOUR_WHITE;

// The mark of the present selection, in the colour given.
void markselection(int colour) {
    if (hueeditor.curhue < 0 || !isshown(hueeditor.huemap)) return;
    if (hueeditor.endhue < 0) {
        framecell(hueeditor.huemap, hueeditor.curhue % HUEMAP_COLS, hueeditor.curhue / HUEMAP_COLS,
                  colour);
        return;
    }
    // Only the columns need sorting: selecthues() keeps curhue at or below endhue, so its row is
    // not the lower one on screen. With 16 columns, 21 and 50 give columns 2 to 5 and rows 1 to 3.
    const int c1 = std::min(hueeditor.curhue % HUEMAP_COLS, hueeditor.endhue % HUEMAP_COLS);
    const int c2 = std::max(hueeditor.curhue % HUEMAP_COLS, hueeditor.endhue % HUEMAP_COLS);
    const int r1 = hueeditor.curhue / HUEMAP_COLS;
    const int r2 = hueeditor.endhue / HUEMAP_COLS;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    celltopixel(hueeditor.huemap, c1, r1, x1, y1);
    celltopixel(hueeditor.huemap, c2, r2, x2, y2);
    hidepointer();
    // The frame runs along the grid lines, which huemapdrawcell() leaves free, so drawing it in
    // UNMARKED restores the grid.
    drawframe(x1, y1, x2 + hueeditor.huemap->cellwidth, y2 + hueeditor.huemap->cellheight, colour);
    showpointer();
}

void selectregion(object* ob, int px, int py, int c, int r) {
    int x = px;
    int y = py;
    const int lastx = ob->x + ob->cols * ob->cellwidth - 1;
    const int lasty = ob->y + ob->rows * ob->cellheight - 1;
    dragframe(x, y, ob->x + 1, lastx, ob->y + 1, lasty, 1, 1, DRAGCOLOUR, nullptr);
    int c2 = 0;
    int r2 = 0;
    pixeltocell(ob, x, y, c2, r2);
    if (c2 == c && r2 == r) {
        selecthues(r * HUEMAP_COLS + c, -1);
    } else {
        // A drag from column 5, row 3 to column 2, row 1 becomes the corners 18 and 53, top left
        // and bottom right.
        if (c2 < c) std::swap(c, c2);
        if (r2 < r) std::swap(r, r2);
        selecthues(r * HUEMAP_COLS + c, r2 * HUEMAP_COLS + c2);
    }
    // selecthues() does not draw the sample, and returns early when the selection is unchanged, so
    // everything is refreshed here.
    redrawcell(hueeditor.huesample, 0, 0);
    drawobject(hueeditor.huecomposition);
    huemessage();
}

void placehue(int entry) {
    if (fixedhue(entry)) {
        refusefixed();
        return;
    }
    // The step must be open and the old entry noted before the copy overwrites it.
    beginstep(placehuestep, hueeditor.curhue, entry);
    notecolours(entry, entry);
    std::copy_n(document.colourmap[hueeditor.curhue], 3, document.colourmap[entry]);
    endstep();
    sethue(entry);
    document.modified = 1;
}

} // namespace

void selecthues(int a, int b) {
    // Stands before the early return so that selecting the same hue again also takes the copy.
    savehues();
    if (a == hueeditor.curhue && b == hueeditor.endhue) return;
    hidepointer();
    // The old mark must go while curhue and endhue still describe it.
    markselection(UNMARKED);
    hueeditor.curhue = a;
    hueeditor.endhue = b;
    // The tests for negative values keep the -1 of a single selection from being swapped into
    // curhue.
    if (hueeditor.curhue >= 0 && hueeditor.endhue >= 0 && hueeditor.endhue < hueeditor.curhue)
        std::swap(hueeditor.curhue, hueeditor.endhue);
    markselection(MARKED);
    drawobject(hueeditor.huecomposition);
    huemessage();
    showpointer();
}

void huemapdrawcell(object* ob, int col, int row) {
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    // The first pixel row and column stay free for the grid. Each cell is filled with its own
    // entry number: column 3 of row 2 uses colour 35.
    fillrect(x + 1, y + 1, x + ob->cellwidth - 1, y + ob->cellheight - 1, row * HUEMAP_COLS + col);
}

int huemaphandler(object* ob, int flags, int px, int py) {
    int c = 0;
    int r = 0;
    pixeltocell(ob, px, py, c, r);
    if (flags & EV_LPRESS)
        selectregion(ob, px, py, c, r);
    else if (flags & EV_RPRESS)
        placehue(r * HUEMAP_COLS + c);
    return 1;
}
