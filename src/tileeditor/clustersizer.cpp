/*
 * Draws the cluster's resize handle and turns a drag of it into a new cluster size in whole tiles,
 * recorded as one undoable edit.
 */
#include "tileeditor/clustersizer.h"

#include "base/geometry.h"
#include "display/colours.h"
#include "display/primitives.h"
#include "document/document.h"
#include "document/history.h"
#include "tileeditor/refresh.h"
#include "tileeditor/state.h"
#include "tileeditor/steps.h"
#include "tileeditor/texts.h"
#include "tileeditor/undo.h"
#include "ui/dragbox.h"
#include "ui/draw.h"
#include "ui/object.h"
#include "ui/state.h"

#include <algorithm>

void clustersizerdrawcell(object* ob, int col, int row) {
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    fillrect(x, y, x + ob->cellwidth - 1, y + ob->cellheight - 1, COLOUR_LIGHTRED);
}

int clustersizerhandler(object*, int, int, int) {
    // Undo is saved before the resize, as it has to hold the layout from before the change.
    saveundo(UNDO_LAYOUT, document.curtile);
    eraseobject(tileeditor.clustersizer);
    const int x0 = ui.clusterobject->x;
    const int y0 = ui.clusterobject->y;
    int x = x0;
    int y = y0;
    dragframe(x, y, x0, x0 + geometry.tilewidth * geometry.clustermaxcols, y0,
              y0 + geometry.tileheight * geometry.clustermaxrows, geometry.tilewidth,
              geometry.tileheight, 15, nullptr);
    // The drag may end at zero width, so the clamp keeps at least one column: with 8-pixel tiles,
    // 24 pixels give 3 columns and 0 pixels still give 1.
    const int columns = std::clamp((x - x0) / geometry.tilewidth, 1, geometry.clustermaxcols);
    const int rows = std::clamp((y - y0) / geometry.tileheight, 1, geometry.clustermaxrows);
    beginedit(UNDO_LAYOUT, document.curtile, clustersizestep, columns, rows);
    resizecluster(columns, rows);
    endstep();
    return 1;
}
