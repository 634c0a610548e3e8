/*
 * Carries out the mouse and key actions on a panel of enlarged pixels, which a pixelpanel record
 * describes by its object, buffers and functions. The handler finds the cell under the pointer and
 * hides the drag box, then picks or copies on a left press, paints by draw mode on a right press,
 * or sets one pixel for a number key. Painting and keys run between beginedit and endstep. At the
 * end the box is sized for the mode and shown again.
 */
#include "tileeditor/pixelpanel.h"

#include "display/colours.h"
#include "document/document.h"
#include "document/history.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "tileeditor/colours.h"
#include "tileeditor/drawmode.h"
#include "tileeditor/state.h"
#include "tileeditor/steps.h"
#include "tileeditor/texts.h"
#include "tileeditor/undo.h"
#include "ui/dragbox.h"
#include "ui/draw.h"
#include "ui/object.h"
#include "ui/state.h"

#include <utility>

namespace {

// Hands the panel to linecell, as linewalk's callback gets only a column and a row; placeline sets
// it for the length of the walk and then clears it.
const pixelpanel* linepanel = nullptr;

void cellcentre(const object* ob, int col, int row, int& x, int& y) {
    celltopixel(ob, col, row, x, y);
    x += ob->cellwidth / 2;
    y += ob->cellheight / 2;
}

using rubberdrag = void (*)(int& x, int& y, int xmin, int xmax, int ymin, int ymax, int xstep,
                            int ystep, int colour, rubberfeedback feedback);

// A rubber band from the centre of cell (cx, cy) over the object's area,
// unsnapped; (ex, ey) is the cell where the button was let go.
void dragfromcell(const object* ob, rubberdrag drag, int cx, int cy, int& ex, int& ey) {
    int x = 0;
    int y = 0;
    cellcentre(ob, cx, cy, x, y);
    // The limits end at the object's last pixel, since one further would already lie outside its
    // cells.
    drag(x, y, ob->x, ob->x + ob->width - 1, ob->y, ob->y + ob->height - 1, 0, 0, COLOUR_WHITE,
         nullptr);
    pixeltocell(ob, x, y, ex, ey);
}

void write(const pixelpanel& panel, int col, int row, int colour) {
    panel.put(col, row, colour);
    if (panel.redraweach) redrawcell(panel.ob, col, row);
}

void linecell(int col, int row) {
    write(*linepanel, col, row, ui.curcolour());
}

} // namespace

int largepaste(const pastebuffer& paste) {
    return paste.width > 1 || paste.height > 1;
}

void pickorcopy(const pixelpanel& panel, int cx, int cy) {
    int ex = 0;
    int ey = 0;
    dragfromcell(panel.ob, dragframe, cx, cy, ex, ey);

    // Letting go in the starting cell counts as a click and picks a colour. Paste mode then gives
    // way to Dots, because with a large buffer a right press would place the buffer instead of the
    // colour.
    if (ex == cx && ey == cy) {
        selectcolour(panel.get(cx, cy));
        if (tileeditor.drawmode == DM_PASTE) setdrawmode(DM_DOTS);
        drawobject(tileeditor.colourselection);
        return;
    }

    // After the swaps (cx, cy) is the upper left corner whichever way the drag went: from (5, 2)
    // to (3, 6) becomes (3, 2) to (5, 6), a buffer 3 wide and 5 high.
    if (ex < cx) std::swap(ex, cx);
    if (ey < cy) std::swap(ey, cy);
    int x = 0;
    int y = 0;
    cellcentre(panel.ob, cx, cy, x, y);
    placepointer(x, y);
    pastebuffer& paste = *panel.paste;
    paste.width = ex - cx + 1;
    paste.height = ey - cy + 1;
    // The size has to be set before this call, which sizes the drag boxes from the paste buffers.
    setdrawmode(DM_PASTE);
    // Rows are packed by the width of the copied region, and placepaste reads them back with the
    // same index.
    for (int j = 0; j < paste.height; ++j)
        for (int i = 0; i < paste.width; ++i)
            paste.pixels[j * paste.width + i] =
                static_cast<std::uint8_t>(panel.get(cx + i, cy + j));
}

void placepaste(const pixelpanel& panel, int cx, int cy) {
    const pastebuffer& paste = *panel.paste;
    // What would fall beyond the right or bottom edge is left out: a buffer 4 wide placed at
    // column 6 of 8 writes two columns.
    for (int i = 0; i < paste.width && cx + i < panel.ob->cols; ++i)
        for (int j = 0; j < paste.height && cy + j < panel.ob->rows; ++j)
            write(panel, cx + i, cy + j, paste.pixels[j * paste.width + i]);
}

void placeline(const pixelpanel& panel, int cx, int cy) {
    int ex = 0;
    int ey = 0;
    dragfromcell(panel.ob, dragline, cx, cy, ex, ey);
    linepanel = &panel;
    linewalk(cx, cy, ex, ey, linecell);
    linepanel = nullptr;
}

void followdots(const pixelpanel& panel, int cx, int cy) {
    int lastcol = cx;
    int lastrow = cy;
    // Polling inside the loop is what lets it see the button go up.
    while (input.buttons & 2) {
        pollinput();
        int col = 0;
        int row = 0;
        pixeltocell(panel.ob, input.pointerx, input.pointery, col, row);
        // A cell is written only when the pointer has moved to another one; cells passed over
        // between two polls stay as they were.
        if (col != lastcol || row != lastrow) {
            panel.put(col, row, ui.curcolour());
            redrawcell(panel.ob, col, row);
            lastcol = col;
            lastrow = row;
        }
    }
}

void showpastebox(const pixelpanel& panel) {
    sizepastebox(panel.box, *panel.paste);
    showdragbox(panel.box);
}

int pixelpanelhandler(const pixelpanel& panel, int flags, int px, int py) {
    int cx = 0;
    int cy = 0;
    pixeltocell(panel.ob, px, py, cx, cy);
    hidedragbox(panel.box);

    if (flags & EV_LPRESS) {
        pickorcopy(panel, cx, cy);
    } else if (flags & EV_RPRESS) {
        saveundo(panel.undokind, document.curtile);
        if (panel.undokind == UNDO_TILE)
            beginedit(UNDO_TILE, document.curtile, drawtilestep, document.curtile);
        else
            beginedit(panel.undokind, document.curtile, drawclusterstep);
        // A buffer of 1 x 1 does not count as a paste, so Paste mode then draws dots in the
        // current colour.
        if (tileeditor.drawmode == DM_PASTE && largepaste(*panel.paste)) {
            placepaste(panel, cx, cy);
        } else if (tileeditor.drawmode == DM_LINE) {
            placeline(panel, cx, cy);
        } else {
            panel.dot(cx, cy, ui.curcolour());
            followdots(panel, cx, cy);
        }
        // Called once for the whole stroke and before endstep, so the panel's follow-up work still
        // belongs to this edit.
        panel.drawn(cx, cy);
        endstep();
    } else if ((flags & EV_KEY) && input.eventkey >= '1' && input.eventkey <= '8') {
        const int colour = ui.recentcolours[input.eventkey - '1'];
        beginedit(panel.undokind, document.curtile, keydotstep, colour);
        panel.keydot(cx, cy, colour);
        endstep();
        clearkey();
    }

    showpastebox(panel);
    return 1;
}

void pixelpanelenter(const pixelpanel& panel) {
    hidepointer();
    showdragbox(panel.box);
}

void pixelpanelleave(const pixelpanel& panel) {
    hidedragbox(panel.box);
    showpointer();
}
