#include "tileeditor/undo.h"

#include "document/document.h"
#include "document/history.h"
#include "tileeditor/distinct.h"
#include "tileeditor/refresh.h"
#include "tileeditor/state.h"
#include "tileeditor/steps.h"
#include "tileeditor/texts.h"
#include "ui/draw.h"
#include "ui/object.h"

#include <algorithm>
#include <cstring>

namespace {

// The whole cluster store is kept, not only the cells in use, so that an
// undone resize puts back the tiles of the cells it had uncovered.
void savelayout() {
    for (int c = 0; c < clustermaxcols; ++c)
        for (int r = 0; r < clustermaxrows; ++r)
            tileeditor.undolayout[r * clustermaxcols + c] =
                static_cast<std::uint8_t>(document.cluster[c][r]);
}

void swaplayout() {
    for (int c = 0; c < clustermaxcols; ++c) {
        for (int r = 0; r < clustermaxrows; ++r) {
            std::uint8_t& saved = tileeditor.undolayout[r * clustermaxcols + c];
            const int present = document.cluster[c][r];
            document.cluster[c][r] = saved;
            saved = static_cast<std::uint8_t>(present);
        }
    }
}

void swapbytes(std::uint8_t* a, std::uint8_t* b) {
    std::swap_ranges(a, a + tilesize, b);
}

} // namespace

void saveundo(int kind, int tile) {
    undotile = tile;
    if (kind == UNDO_LAYOUT) {
        undokind = UNDO_LAYOUT;
        undocols = document.clustercols;
        undorows = document.clusterrows;
        savelayout();
    } else if (kind == UNDO_CLUSTERTILES) {
        undokind = UNDO_CLUSTERTILES;
        eachdistinctclustertile([](int t, int k) {
            std::memcpy(tileeditor.undobuffers[k], document.tileset[t],
                        static_cast<std::size_t>(tilesize));
        });
    } else {
        undokind = UNDO_TILE;
        std::memcpy(tileeditor.undobuffers[0], document.tileset[tile],
                    static_cast<std::size_t>(tilesize));
    }
}

int undo() {
    if (undokind == UNDO_LAYOUT) {
        const int cols = undocols;
        const int rows = undorows;
        undocols = document.clustercols;
        undorows = document.clusterrows;
        swaplayout();
        resizecluster(cols, rows);
        clusterchanged();
    } else if (undokind == UNDO_CLUSTERTILES) {
        eachdistinctclustertile(
            [](int t, int k) { swapbytes(document.tileset[t], tileeditor.undobuffers[k]); });
        clusterchanged();
    } else {
        swapbytes(tileeditor.undobuffers[0], document.tileset[undotile]);
        tilechanged(undotile, 1);
    }
    return undotile;
}

void undocommand() {
    // The paste box comes off before undo erases or redraws what lies under it.
    setcurrent(-1);
    // The exchange is a step of the history too.
    beginedit(undokind, undotile, undokind == UNDO_TILE ? undotilestep : undoclusterstep, undotile);
    document.curtile = undo();
    endstep();
    drawobject(edittile);
    drawobject(tileselection);
    synccurrent();
}
