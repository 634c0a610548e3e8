/*
 * Shows the tiles, either one bank at a time or all of them in small samples, and turns presses on
 * them into edits. A left click selects a tile, a left drag copies a block of tiles into the
 * cluster, and a right press copies the current tile over the pressed one. Cells and tile numbers
 * are converted by tileofcell and, the other way, by redrawselcell, so the two must agree. The
 * handler saves the undo record and opens a step before it changes the document, and closes the
 * step afterwards.
 */
#include "tileeditor/tileselection.h"

#include "base/geometry.h"
#include "display/colours.h"
#include "display/primitives.h"
#include "display/tileimages.h"
#include "document/document.h"
#include "document/history.h"
#include "document/tileimages.h"
#include "input/input.h"
#include "input/pointer.h"
#include "tileeditor/layout.h"
#include "tileeditor/menustate.h"
#include "tileeditor/refresh.h"
#include "tileeditor/state.h"
#include "tileeditor/steps.h"
#include "tileeditor/texts.h"
#include "tileeditor/undo.h"
#include "tileeditor/zoom.h"
#include "ui/dragbox.h"
#include "ui/draw.h"
#include "ui/menu.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/state.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int SAMPLE_COLS = 8;
constexpr int SAMPLE_ROWS = 5;

char tiletypemessage[40];
char tilebankmessage[40];

// With 8 columns, 32 tiles to a bank and curbank 2, cell (3, 1) is tile 3 + 8 + 64 = 75.
int tileofcell(int col, int row) {
    if (tileeditor.showall) return row * SHOWALL_COLS + col;
    return col + row * geometry.selcols + tileeditor.curbank * geometry.banktiles;
}

// The white or grey frame around a Showall cell, on its grid lines.
void showallframe(int tile, int colour) {
    int x = 0;
    int y = 0;
    celltopixel(tileeditor.tileselection, tile % SHOWALL_COLS, tile / SHOWALL_COLS, x, y);
    hidepointer();
    drawframe(x, y, x + SHOWALL_CELLWIDTH, y + SHOWALL_CELLHEIGHT, colour);
    showpointer();
}

void drawbankcell(int tile, int x, int y) {
    // The image starts at a multiple of four: x = 7 gives 8, just inside the frame, and x = 5
    // gives 4. The frame is drawn second so that it stays visible where the two overlap.
    painttile(tile, (x + 2) & ~3, y + 1);
    drawframe(x, y, x + geometry.tilewidth + 1, y + geometry.tileheight + 1,
              tile == document.curtile ? 15 : 7);
}

// 8 x 5 pixels sampled from the tile.
void drawshowallcell(int tile, int x, int y) {
    const std::uint8_t* pixels = document.tileset[tile];
    int sx = 0;
    for (int i = 0; i < SAMPLE_COLS; ++i) {
        int sy = 0;
        for (int j = 0; j < SAMPLE_ROWS; ++j) {
            drawpixel(x + 1 + i, y + 1 + j, pixels[sy * geometry.tilewidth + sx]);
            // The last sample is held on the tile's last row: a height of 16 steps by 4 through
            // rows 0, 4, 8 and 12, and the fifth is 15 instead of 16. Columns work alike, a width
            // of 16 giving 0, 2 and so on to 14.
            sy = std::min(sy + geometry.tileheight / 4, geometry.tileheight - 1);
        }
        sx = std::min(sx + geometry.tilewidth / 7, geometry.tilewidth - 1);
    }
}

} // namespace

void tileselectiondrawcell(object* ob, int col, int row) {
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    const int tile = tileofcell(col, row);
    if (tileeditor.showall)
        drawshowallcell(tile, x, y);
    else
        drawbankcell(tile, x, y);
}

void tileselectiondrawall(object* ob) {
    for (int c = 0; c < ob->cols; ++c)
        for (int r = 0; r < ob->rows; ++r)
            redrawcell(ob, c, r);
    // Drawn after all cells, as the frame lies on grid lines shared with the neighbours. Bank
    // cells need no such step, since drawbankcell frames each one itself.
    if (tileeditor.showall) showallframe(document.curtile, COLOUR_WHITE);
}

int tileselectionhandler(object* ob, int flags, int px, int py) {
    int cx = 0;
    int cy = 0;
    pixeltocell(ob, px, py, cx, cy);
    const int tile = tileofcell(cx, cy);

    if (flags & EV_LPRESS) {
        int mx = 0;
        int my = 0;
        // The far corner of the largest block that fits the cluster: from column 2 with 6 columns
        // at most, the drag ends at column 7. This keeps the writes below inside document.cluster.
        celltopixel(ob, cx + geometry.clustermaxcols - 1, cy + geometry.clustermaxrows - 1, mx, my);
        int x = px;
        int y = py;
        dragframe(x, y, px, mx + ob->cellwidth - 1, py, my + ob->cellheight - 1, ob->cellwidth,
                  ob->cellheight, 15, nullptr);
        // A snapped end lies one pixel past a whole number of cells from
        // the press point.
        int ex = 0;
        int ey = 0;
        // With cells 18 wide, a press on a cell's first pixel at 100 that covers one cell ends at
        // 118; 117 is still in the pressed cell, where 118 would count as the next. The maximum
        // keeps an unmoved press from falling back into the cell before.
        pixeltocell(ob, std::max(x - 1, px), std::max(y - 1, py), ex, ey);
        if (ex == cx && ey == cy) {
            // Selecting comes first, so that the undo record is taken of the newly chosen tile.
            selecttile(tile);
            saveundo(UNDO_TILE, document.curtile);
        } else {
            // The layout has to be saved and the step opened before the loop overwrites the cells.
            saveundo(UNDO_LAYOUT, document.curtile);
            beginedit(UNDO_LAYOUT, document.curtile, clusterblockstep, ex - cx + 1, ey - cy + 1);
            for (int i = cx; i <= ex; ++i)
                for (int j = cy; j <= ey; ++j)
                    document.cluster[i - cx][j - cy] = tileofcell(i, j);
            // Called after the cells are filled, because it draws them; it does so even when the
            // block has the size the cluster already had.
            resizecluster(ex - cx + 1, ey - cy + 1);
            endstep();
        }
    } else if (flags & EV_RPRESS) {
        // The record keeps the pressed tile, whose pixels are about to be replaced, and not the
        // current one.
        saveundo(UNDO_TILE, tile);
        beginedit(UNDO_TILE, tile, copytilestep, document.curtile, tile);
        document.modified = 1;
        copytile(document.curtile, tile);
        endstep();
        redrawcell(ob, cx, cy);
        drawobject(ui.clusterobject);
        drawobject(tileeditor.zoomedcluster);
        // Comes last because copytile above takes document.curtile as its source.
        selecttile(tile);
    }
    return 1;
}

// Makes the tile current but never changes the bank, so a tile outside the shown bank becomes
// current without any cell being framed.
void selecttile(int tile) {
    if (tileeditor.showall) {
        if (isshown(tileeditor.tileselection)) {
            // Grey before white: when the tile is already the current one, both frames fall on the
            // same cell and the white one must remain.
            showallframe(document.curtile, COLOUR_LIGHTGREY);
            showallframe(tile, COLOUR_WHITE);
        }
        document.curtile = tile;
        drawobject(ui.edittile);
    } else if (tile != document.curtile) {
        const int old = document.curtile;
        document.curtile = tile;
        // curtile is already the new tile here, which is what makes drawbankcell give the old cell
        // the plain frame and the new one the white frame.
        redrawselcell(old);
        redrawselcell(tile);
        drawobject(ui.edittile);
    }
    std::snprintf(tiletypemessage, sizeof tiletypemessage, tiletypetext, tile);
    showmessage(tiletypemessage);
}

void toggleshowall() {
    setcurrent(-1);
    hidepointer();
    tileeditor.showall = !tileeditor.showall;
    settogglelabel(tileeditor.showalllabel, tileeditor.showall);
    // Erased before the fields below change, while the object still has the extent it was drawn
    // with.
    eraseobject(tileeditor.tileselection);
    if (tileeditor.showall) {
        tileeditor.tileselection->cols = SHOWALL_COLS;
        tileeditor.tileselection->rows = SHOWALL_COLS;
        tileeditor.tileselection->cellwidth = SHOWALL_CELLWIDTH;
        tileeditor.tileselection->cellheight = SHOWALL_CELLHEIGHT;
        tileeditor.tileselection->border = -1;
        tileeditor.tileselection->grid = 7;
    } else {
        tileeditor.tileselection->cols = geometry.selcols;
        tileeditor.tileselection->rows = geometry.selrows;
        tileeditor.tileselection->cellwidth = bankcellwidth();
        tileeditor.tileselection->cellheight = bankcellheight();
        tileeditor.tileselection->border = 15;
        tileeditor.tileselection->grid = -1;
    }
    layoutobject(tileeditor.tileselection);
    drawobject(tileeditor.tileselection);
    selecttile(document.curtile);
    showpointer();
    // No synccurrent: inside the Options Menu it would put a paste box on
    // the screen that the menu's repair then paints over. The menu syncs
    // once it is closed; after More the next event does.
}

void nextbank() {
    setcurrent(-1);
    // Set before either toggle runs, so that what they redraw already shows the new bank. After
    // the last bank comes bank 0: with 4 banks, 3 goes to 0.
    tileeditor.curbank = tileeditor.curbank + 1 == geometry.numbanks ? 0 : tileeditor.curbank + 1;
    // A bank can be seen only in the bank view of the normal arrangement, so both Showall and zoom
    // mode are left here.
    if (tileeditor.showall) toggleshowall();
    if (tileeditor.zoommode)
        togglezoom();
    else
        drawobject(tileeditor.tileselection);
    std::snprintf(tilebankmessage, sizeof tilebankmessage, tilebanktext, tileeditor.curbank + 1,
                  geometry.numbanks);
    // Shown last, because toggleshowall ends in selecttile, which puts up a tile type message of
    // its own.
    showmessage(tilebankmessage);
}
