/*
 * Carries a change in tile pixels, cluster layout or cluster size to the objects on the screen
 * that show it. Pixel writes go through setpixel to tilechanged, which rebuilds the tile's image
 * first, because the cells redrawn afterwards show that tile. clusterchanged does the same for a
 * whole scan of the cluster, and resizecluster lays the objects out again. The functions keep no
 * state of their own: they read document, geometry, ui and tileeditor, so callers must have stored
 * the new values before calling.
 */
#include "tileeditor/refresh.h"

#include "base/geometry.h"
#include "document/document.h"
#include "document/tileimages.h"
#include "input/pointer.h"
#include "tileeditor/distinct.h"
#include "tileeditor/layout.h"
#include "tileeditor/state.h"
#include "ui/draw.h"
#include "ui/object.h"
#include "ui/state.h"

#include <algorithm>

void setpixel(int tile, int x, int y, int colour) {
    hidepointer();
    document.tileset[tile][y * geometry.tilewidth + x] = static_cast<std::uint8_t>(colour);
    tilechanged(tile, 1);
    showpointer();
}

void tilechanged(int tile, int everywhere) {
    hidepointer();
    document.modified = 1;
    updatetileimage(tile);
    if (tile == document.curtile) {
        setcurrent(-1);
        drawobject(ui.edittile);
    }
    if (everywhere) {
        redrawselcell(tile);
        for (int c = 0; c < document.clustercols; ++c)
            for (int r = 0; r < document.clusterrows; ++r)
                if (document.cluster[c][r] == tile) redrawclustercell(c, r);
    }
    showpointer();
}

void redrawclustercell(int col, int row) {
    redrawcell(ui.clusterobject, col, row);
    // Each cluster cell covers a block of tilewidth x tileheight zoomed cells: with tiles 16 wide,
    // column 2 covers zoomed columns 32 to 47.
    if (!tileeditor.zoommode) return;
    for (int i = 0; i < geometry.tilewidth; ++i)
        for (int j = 0; j < geometry.tileheight; ++j)
            redrawcell(tileeditor.zoomedcluster, col * geometry.tilewidth + i,
                       row * geometry.tileheight + j);
}

void clusterchanged() {
    hidepointer();
    cleardistinct();
    for (int c = 0; c < document.clustercols; ++c) {
        for (int r = 0; r < document.clusterrows; ++r) {
            const int tile = document.cluster[c][r];
            if (adddistinct(tile)) {
                // Passing 0 keeps tilechanged from scanning the cluster again for every tile; this
                // loop redraws the cells itself, and the Zoomed Cluster is drawn once at the end.
                tilechanged(tile, 0);
                redrawselcell(tile);
            }
            redrawcell(ui.clusterobject, c, r);
        }
    }
    drawobject(tileeditor.zoomedcluster);
    showpointer();
}

void redrawselcell(int tile) {
    if (tileeditor.showall) {
        redrawcell(tileeditor.tileselection, tile % SHOWALL_COLS, tile / SHOWALL_COLS);
        return;
    }
    // Position within the shown bank: with 32 tiles to a bank and curbank 1, tile 37 gives 5,
    // while tile 20 gives -12 and draws nothing.
    const int index = tile - tileeditor.curbank * geometry.banktiles;
    if (index >= 0 && index < geometry.banktiles)
        redrawcell(tileeditor.tileselection, index % geometry.selcols, index / geometry.selcols);
}

void resizecluster(int columns, int rows) {
    // Compared with the object's size, not the document's, because fitcluster passes the
    // document's own size, which may have changed since the object was laid out. An equal size
    // still redraws, since the tiles in the cells may be new.
    if (columns == ui.clusterobject->cols && rows == ui.clusterobject->rows) {
        drawobject(ui.clusterobject);
        drawobject(tileeditor.clustersizer);
        drawobject(tileeditor.zoomedcluster);
        return;
    }
    document.clustercols = std::clamp(columns, 1, geometry.clustermaxcols);
    document.clusterrows = std::clamp(rows, 1, geometry.clustermaxrows);

    // Both objects are erased while cols and rows still hold the old size; changing them first
    // would lose the extent that has to be cleared.
    eraseobject(ui.clusterobject);
    ui.clusterobject->cols = document.clustercols;
    ui.clusterobject->rows = document.clusterrows;
    layoutobject(ui.clusterobject);
    eraseobject(tileeditor.zoomedcluster);
    tileeditor.zoomedcluster->cols = geometry.tilewidth * document.clustercols;
    tileeditor.zoomedcluster->rows = geometry.tileheight * document.clusterrows;
    layoutobject(tileeditor.zoomedcluster);

    // The sizer sits on the cluster's bottom right corner, so it can move only after layoutobject
    // has worked on the new size.
    moveobject(tileeditor.clustersizer, ui.clusterobject->x + ui.clusterobject->width,
               ui.clusterobject->y + ui.clusterobject->height);
    drawobject(ui.clusterobject);
    drawobject(tileeditor.zoomedcluster);
}
