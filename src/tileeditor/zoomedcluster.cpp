#include "tileeditor/zoomedcluster.h"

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
    return cluster[zx / tilewidth][zy / tileheight];
}

std::uint8_t& clusterpixel(int zx, int zy) {
    return tileset[tileunder(zx, zy)][(zy % tileheight) * tilewidth + zx % tilewidth];
}

int getclusterpixel(int zx, int zy) {
    return clusterpixel(zx, zy);
}

void setclusterpixel(int zx, int zy, int colour) {
    clusterpixel(zx, zy) = static_cast<std::uint8_t>(colour);
}

pixelpanel panel() {
    return {zoomedcluster, &clusterbox, &clusterpaste, getclusterpixel, setclusterpixel, 1};
}

} // namespace

void zoomedclusterdrawcell(object* ob, int col, int row) {
    if (!zoommode) return;
    int x = 0;
    int y = 0;
    celltopixel(ob, col, row, x, y);
    fillrect(x, y, x + 1, y + 1, getclusterpixel(col, row));
}

int zoomedclusterhandler(object* ob, int flags, int px, int py) {
    if (!zoommode) return 1;
    const pixelpanel p = panel();
    int zx = 0;
    int zy = 0;
    pixeltocell(ob, px, py, zx, zy);
    const int tile = tileunder(zx, zy);
    hidedragbox(&clusterbox);

    if (flags & EV_LPRESS) {
        pickorcopy(p, zx, zy);
    } else if (flags & EV_RPRESS) {
        saveundo(UNDO_CLUSTERTILES, curtile);
        if (drawmode == DM_PASTE && largepaste(clusterpaste)) {
            placepaste(p, zx, zy);
        } else if (drawmode == DM_LINE) {
            placeline(p, zx, zy);
        } else {
            setclusterpixel(zx, zy, curcolour);
            redrawcell(ob, zx, zy);
            followdots(p, zx, zy);
        }
        clusterchanged();
        selecttile(tile);
    } else if ((flags & EV_KEY) && eventkey >= '1' && eventkey <= '8') {
        setpixel(tile, zx % tilewidth, zy % tileheight, recentcolours[eventkey - '1']);
        clearkey();
    }

    showpastebox(p);
    return 1;
}

void zoomedclusterenter(object*) {
    hidepointer();
    showdragbox(&clusterbox);
}

void zoomedclusterleave(object*) {
    hidedragbox(&clusterbox);
    showpointer();
}
