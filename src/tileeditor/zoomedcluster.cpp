/*
 * Makes the whole cluster one drawing surface by translating each cell to a pixel of the tile that
 * lies there. The pointer and box handling is in the shared pixel panel code, which gets this
 * panel's state and callbacks in the record that zoomedpanel builds for each call. A tile placed
 * several times in the cluster has one set of pixels, so a dot on one copy changes them all.
 */
#include "tileeditor/zoomedcluster.h"

#include "base/geometry.h"
#include "display/primitives.h"
#include "document/document.h"
#include "input/input.h"
#include "input/pointer.h"
#include "tileeditor/pixelpanel.h"
#include "tileeditor/refresh.h"
#include "tileeditor/state.h"
#include "tileeditor/tileselection.h"
#include "tileeditor/undo.h"
#include "ui/dragbox.h"
#include "ui/draw.h"
#include "ui/object.h"

namespace {

// Zoomed Cluster cell (zx, zy) is a pixel of the cluster tile it lies in.
int tileunder(int zx, int zy) {
    // With 16 x 16 tiles, cell (20, 5) lies in column 1, row 0 of the cluster.
    return document.cluster[zx / geometry.tilewidth][zy / geometry.tileheight];
}

std::uint8_t& clusterpixel(int zx, int zy) {
    // The remainders give the place inside the tile: cell (20, 5) is its pixel (4, 5), at offset 5
    // * 16 + 4 = 84.
    return document.tileset[tileunder(zx, zy)][(zy % geometry.tileheight) * geometry.tilewidth +
                                               zx % geometry.tilewidth];
}

int getclusterpixel(int zx, int zy) {
    return clusterpixel(zx, zy);
}

void setclusterpixel(int zx, int zy, int colour) {
    clusterpixel(zx, zy) = static_cast<std::uint8_t>(colour);
}

void firstdot(int zx, int zy, int colour) {
    setclusterpixel(zx, zy, colour);
    redrawcell(tileeditor.zoomedcluster, zx, zy);
}

void zoomedkeydot(int zx, int zy, int colour) {
    setpixel(tileunder(zx, zy), zx % geometry.tilewidth, zy % geometry.tileheight, colour);
}

void zoomeddrawn(int zx, int zy) {
    const int tile = tileunder(zx, zy);
    clusterchanged();
    selecttile(tile);
}

pixelpanel zoomedpanel() {
    // Filled by position, so the order must follow pixelpanel's fields. The undo kind covers all
    // the cluster's tiles, since a box can span several.
    return {tileeditor.zoomedcluster,
            &tileeditor.clusterbox,
            &tileeditor.clusterpaste,
            getclusterpixel,
            setclusterpixel,
            1,
            UNDO_CLUSTERTILES,
            firstdot,
            zoomedkeydot,
            zoomeddrawn};
}

} // namespace

void zoomedclusterdrawcell(object* ob, int col, int row) {
    if (!tileeditor.zoommode) return;
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    fillrect(x, y, x + 1, y + 1, getclusterpixel(col, row));
}

int zoomedclusterhandler(object*, int flags, int px, int py) {
    if (!tileeditor.zoommode) return 1;
    return pixelpanelhandler(zoomedpanel(), flags, px, py);
}

void zoomedclusterenter(object*) {
    pixelpanelenter(zoomedpanel());
}

void zoomedclusterleave(object*) {
    pixelpanelleave(zoomedpanel());
}
