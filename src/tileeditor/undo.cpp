/*
 * Keeps one saved state of the tile editor (a tile, the distinct tiles of the cluster, or its
 * layout) and undoes by exchanging it with the present one. The replaced state is left in the
 * record, so a second undo brings the edit back. saveundo must run before the edit, and the kind
 * it stores decides which buffers undo exchanges.
 */
#include "tileeditor/undo.h"

#include "base/geometry.h"
#include "document/document.h"
#include "document/history.h"
#include "tileeditor/distinct.h"
#include "tileeditor/refresh.h"
#include "tileeditor/state.h"
#include "tileeditor/steps.h"
#include "tileeditor/texts.h"
#include "ui/draw.h"
#include "ui/object.h"
#include "ui/state.h"

#include <algorithm>
#include <cstring>

namespace {

// The whole cluster store is kept, not only the cells in use, so that an
// undone resize puts back the tiles of the cells it had uncovered.
void savelayout() {
    // The saved copy is flat and goes row by row, while the cluster is indexed by column first.
    // With 4 columns at most, column 1 of row 2 is kept at 2 * 4 + 1 = 9; swaplayout has to use
    // the same formula.
    for (int c = 0; c < geometry.clustermaxcols; ++c)
        for (int r = 0; r < geometry.clustermaxrows; ++r)
            tileeditor.undolayout[r * geometry.clustermaxcols + c] =
                static_cast<std::uint8_t>(document.cluster[c][r]);
}

void swaplayout() {
    for (int c = 0; c < geometry.clustermaxcols; ++c) {
        for (int r = 0; r < geometry.clustermaxrows; ++r) {
            std::uint8_t& saved = tileeditor.undolayout[r * geometry.clustermaxcols + c];
            const int present = document.cluster[c][r];
            document.cluster[c][r] = saved;
            saved = static_cast<std::uint8_t>(present);
        }
    }
}

void swapbytes(std::uint8_t* a, std::uint8_t* b) {
    std::swap_ranges(a, a + geometry.tilesize, b);
}

} // namespace

void saveundo(int kind, int tile) {
    tileeditor.undotile = tile;
    if (kind == UNDO_LAYOUT) {
        tileeditor.undokind = UNDO_LAYOUT;
        tileeditor.undocols = document.clustercols;
        tileeditor.undorows = document.clusterrows;
        savelayout();
    } else if (kind == UNDO_CLUSTERTILES) {
        tileeditor.undokind = UNDO_CLUSTERTILES;
        // Buffer k holds the k-th distinct tile. undo pairs them up by the same walk, so the
        // cluster's layout must then be what it is now.
        eachdistinctclustertile([](int t, int k) {
            std::memcpy(tileeditor.undobuffers[k], document.tileset[t],
                        static_cast<std::size_t>(geometry.tilesize));
        });
    } else {
        // Every other kind is taken as a single tile, which needs buffer 0 alone.
        tileeditor.undokind = UNDO_TILE;
        std::memcpy(tileeditor.undobuffers[0], document.tileset[tile],
                    static_cast<std::size_t>(geometry.tilesize));
    }
}

int undo() {
    if (tileeditor.undokind == UNDO_LAYOUT) {
        // Copied out first, because the record takes the present size before resizecluster is
        // given the saved one.
        const int cols = tileeditor.undocols;
        const int rows = tileeditor.undorows;
        tileeditor.undocols = document.clustercols;
        tileeditor.undorows = document.clusterrows;
        swaplayout();
        resizecluster(cols, rows);
        clusterchanged();
    } else if (tileeditor.undokind == UNDO_CLUSTERTILES) {
        // The walk over distinct tiles matters here: a tile used twice in the cluster and swapped
        // twice would end up unchanged.
        eachdistinctclustertile(
            [](int t, int k) { swapbytes(document.tileset[t], tileeditor.undobuffers[k]); });
        clusterchanged();
    } else {
        swapbytes(tileeditor.undobuffers[0], document.tileset[tileeditor.undotile]);
        tilechanged(tileeditor.undotile, 1);
    }
    return tileeditor.undotile;
}

void undocommand() {
    // The paste box comes off before undo erases or redraws what lies under it.
    setcurrent(-1);
    // The exchange is a step of the history too.
    beginedit(tileeditor.undokind, tileeditor.undotile,
              tileeditor.undokind == UNDO_TILE ? undotilestep : undoclusterstep,
              tileeditor.undotile);
    // Goes back to the tile the record was saved with, which need not be the one being edited now.
    document.curtile = undo();
    endstep();
    drawobject(ui.edittile);
    drawobject(tileeditor.tileselection);
    synccurrent();
}
