/*
 * Builds the tile editor's menus and objects from one table and ties them to their drawing
 * functions and handlers. tileeditorscreenrecord hands the shell the functions to call:
 * createtileeditor once, then fitcluster before the objects are shown and entertileeditor after.
 * Two arrangements share the screen, and tileeditor.zoommode decides which of the objects belong
 * to the present one. An undo or redo comes back through redrawdocument, which fits the cluster to
 * the document before drawing everything.
 */
#include "tileeditor/screen.h"

#include "base/geometry.h"
#include "display/colours.h"
#include "document/document.h"
#include "input/input.h"
#include "input/pointer.h"
#include "tileeditor/cluster.h"
#include "tileeditor/clustersizer.h"
#include "tileeditor/colours.h"
#include "tileeditor/drawmode.h"
#include "tileeditor/edittile.h"
#include "tileeditor/helptexts.h"
#include "tileeditor/layout.h"
#include "tileeditor/menus.h"
#include "tileeditor/refresh.h"
#include "tileeditor/state.h"
#include "tileeditor/texts.h"
#include "tileeditor/tileselection.h"
#include "tileeditor/undo.h"
#include "tileeditor/zoomedcluster.h"
#include "ui/dragbox.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/objecttable.h"
#include "ui/screen.h"
#include "ui/state.h"

namespace {

constexpr int PRESSES = EV_LPRESS | EV_RPRESS;
// The two drawing panels also take moves and keys, since their paste box follows the pointer and
// keys 1 to 8 draw; the other objects need presses only.
constexpr int PAINTING = EV_MOVE | EV_LPRESS | EV_RPRESS | EV_KEY;

// This and zoomarrangement stand in the last column of the object table. They are called again
// when the screen is arranged, so an object follows zoommode without being rebuilt.
int normalarrangement() {
    return !tileeditor.zoommode;
}

int zoomarrangement() {
    return tileeditor.zoommode;
}

// Both paste boxes 1 x 1 and off the screen; setdrawmode sizes them.
void initboxes() {
    initdragbox(&tileeditor.tilebox, ui.edittile, 1, 1, DB_HIDEPOINTER, 1, COLOUR_WHITE);
    initdragbox(&tileeditor.clusterbox, tileeditor.zoomedcluster, 1, 1, DB_HIDEPOINTER, 1,
                COLOUR_WHITE);
}

// The Cluster object takes the cluster's size before it is shown.
void fitcluster() {
    resizecluster(document.clustercols, document.clusterrows);
}

// After an undo or a redo: the whole screen, the cluster at its size.
void redrawdocument(int) {
    // The size comes first: an undo may have put back another clustercols or clusterrows, and the
    // objects must have their new layout when the screen is drawn.
    fitcluster();
    drawscreenobjects(tileeditor.tileeditorscreen);
    // The Colour Map was drawn without its highlight frame.
    tileeditor.hilitecolour = -1;
    showcolour();
}

} // namespace

// Returns 0 as soon as the menus or the objects can't be made. The menus, the ui hooks and the
// starting cluster are in place before the table is built.
int createtileeditor() {
    if (!createmenus(tileeditor.tileeditorscreen)) return 0;
    // Hooks through which code outside the tile editor can pick a colour or size the cluster
    // without including its headers.
    ui.choosecolour = selectcolour;
    ui.sizecluster = resizecluster;

    // Numbers the largest cluster row by row from tile 1, whatever size is in use: with 6 columns
    // at most, cell (0, 0) holds 1, cell (5, 0) holds 6 and cell (0, 1) holds 7. A cluster
    // enlarged later therefore finds a tile number in each cell.
    for (int c = 0; c < geometry.clustermaxcols; ++c)
        for (int r = 0; r < geometry.clustermaxrows; ++r)
            document.cluster[c][r] = c + r * geometry.clustermaxcols + 1;

    // Whole pixels per cell, so the panel may be narrower than the area: an area of 128 with tiles
    // 24 wide gives cells of 5 and a width of 24 * 5 + 1 = 121. The added pixel is for the closing
    // grid line.
    const int editcell = EDITAREA_SIZE / geometry.tilewidth;
    const int editwidth = geometry.tilewidth * editcell + 1;
    const int editheight = geometry.tileheight * (EDITAREA_SIZE / geometry.tileheight) + 1;
    // The Draw Mode box stands below the Edit Tile, so its normal place depends on the tile
    // height; zoom mode has a fixed place for it.
    const int drawmodex = tileeditor.zoommode ? DRAWMODE_ZOOM_X : DRAWMODE_X;
    const int drawmodey = tileeditor.zoommode ? DRAWMODE_ZOOM_Y : editheight + 3;

    // clang-format off
    const objectrow table[] = {
        // object, help, x, y,
        //   cols, rows, cell width, cell height, border, grid, events,
        //   drawall, drawcell, handler, enter, leave, in which arrangement
        {&ui.clusterobject, clusterhelp, CLUSTER_X, CLUSTER_Y,
            document.clustercols, document.clusterrows, geometry.tilewidth, geometry.tileheight, COLOUR_WHITE, -1, PRESSES,
            nullptr, clusterdrawcell, clusterhandler, nullptr, nullptr, nullptr},
        {&tileeditor.clustersizer, clustersizerhelp, CLUSTER_X + document.clustercols * geometry.tilewidth, CLUSTER_Y + document.clusterrows * geometry.tileheight,
            1, 1, 4, 4, -1, -1, PRESSES,
            nullptr, clustersizerdrawcell, clustersizerhandler, nullptr, nullptr, nullptr},
        {&ui.edittile, edittilehelp, EDITTILE_X, EDITTILE_Y,
            geometry.tilewidth, geometry.tileheight, editcell, EDITAREA_SIZE / geometry.tileheight, -1, COLOUR_WHITE, PAINTING,
            nullptr, edittiledrawcell, edittilehandler, edittileenter, edittileleave, normalarrangement},
        {&tileeditor.colourmapobject, colourmaphelp, 0, COLOURMAP_Y,
            16, 16, 7, 6, -1, COLOUR_WHITE, PRESSES,
            nullptr, colourmapdrawcell, colourmaphandler, nullptr, nullptr, nullptr},
        {&tileeditor.colourselection, colourselectionhelp, COLOURSELECTION_X, 0,
            1, 8, 8, 8, -1, COLOUR_LIGHTGREY, PRESSES,
            colourselectiondrawall, colourselectiondrawcell, colourselectionhandler, nullptr, nullptr, nullptr},
        {&tileeditor.tileselection, tileselectionhelp, TILESELECTION_X, TILESELECTION_Y,
            geometry.selcols, geometry.selrows, bankcellwidth(), bankcellheight(), COLOUR_WHITE, -1, PRESSES,
            tileselectiondrawall, tileselectiondrawcell, tileselectionhandler, nullptr, nullptr, normalarrangement},
        {&tileeditor.zoomedcluster, zoomedclusterhelp, ZOOMEDCLUSTER_X, ZOOMEDCLUSTER_Y,
            geometry.tilewidth * document.clustercols, geometry.tileheight * document.clusterrows, 2, 2, COLOUR_WHITE, -1, PAINTING,
            nullptr, zoomedclusterdrawcell, zoomedclusterhandler, zoomedclusterenter, zoomedclusterleave, zoomarrangement},
        {&tileeditor.drawmodebox, drawmodehelp, drawmodex, drawmodey,
            1, 1, editwidth - 1, DRAWMODE_HEIGHT, COLOUR_WHITE, -1, PRESSES,
            nullptr, drawmodedrawcell, drawmodehandler, nullptr, nullptr, nullptr},
    };
    // clang-format on
    if (!buildobjects(tileeditor.tileeditorscreen, table)) return 0;
    // Needs the finished objects, because it is here that the arrangement functions of the table
    // decide which of them take part.
    arrangescreenobjects(tileeditor.tileeditorscreen);

    // Set up here too, so that nothing meets an unowned box before the
    // screen is first entered.
    initboxes();
    return 1;
}

void entertileeditor() {
    // The screen has just been drawn without a highlight frame, so the remembered cell must be
    // forgotten before showcolour frames the current colour.
    tileeditor.hilitecolour = -1;
    showcolour();
    initboxes();
    // Must follow initboxes, which puts both boxes back to 1 x 1; the draw mode then gives them
    // their size.
    setdrawmode(tileeditor.drawmode);

    // Starts the undo record with the current tile as it is on entering, in place of whatever was
    // kept before.
    saveundo(UNDO_TILE, document.curtile);
    releasemessage();
}

// The default initialiser of tileeditorstate calls this while the tileeditor record is still being
// built, at start-up and in every reset, so it must return constants and function addresses and
// never read tileeditor.
screen tileeditorscreenrecord() {
    return {
        .name = "tile editor",
        .curscreenvalue = 0,
        .create = createtileeditor,
        .prepare = fitcluster,
        .enter = entertileeditor,
        .defaulthandler = tileeditorkeys,
        .documentchanged = redrawdocument,
    };
}
