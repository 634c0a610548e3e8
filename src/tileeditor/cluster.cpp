/*
 * Draws the grid in document.cluster and edits it with the pointer: a left press makes the cell's
 * tile the selected one, a right press puts the current tile into the cell. If both flags are set,
 * the left press wins.
 */
#include "tileeditor/cluster.h"

#include "display/tileimages.h"
#include "document/document.h"
#include "document/history.h"
#include "input/input.h"
#include "tileeditor/refresh.h"
#include "tileeditor/steps.h"
#include "tileeditor/texts.h"
#include "tileeditor/tileselection.h"
#include "tileeditor/undo.h"
#include "ui/object.h"

void clusterdrawcell(object* ob, int col, int row) {
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    painttile(document.cluster[col][row], x, y);
}

int clusterhandler(object* ob, int flags, int px, int py) {
    int col = 0;
    int row = 0;
    pixeltocell(ob, px, py, col, row);
    if (flags & EV_LPRESS) {
        selecttile(document.cluster[col][row]);
    } else if (flags & EV_RPRESS) {
        // Both undo calls come before the cell is overwritten, while it still holds its old tile;
        // endstep closes the step after the change.
        saveundo(UNDO_LAYOUT, document.curtile);
        beginedit(UNDO_LAYOUT, document.curtile, clustertilestep, document.curtile);
        document.cluster[col][row] = document.curtile;
        endstep();
        redrawclustercell(col, row);
    }
    return 1;
}
