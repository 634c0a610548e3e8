// Where the tile editor's objects sit. The cluster and the Zoomed Cluster
// take at most CLUSTERAREA_WIDTH x CLUSTERAREA_HEIGHT pixels of tiles for
// both tile sizes.
#pragma once

#include "base/geometry.h"
#include "ui/message.h"

inline constexpr int EDITAREA_SIZE = 64; // the Edit Tile's cells, grid lines apart

inline constexpr int CLUSTER_X = 4;
inline constexpr int CLUSTER_Y = 1;
inline constexpr int EDITTILE_X = CLUSTERAREA_WIDTH + 28; // with its grid
inline constexpr int EDITTILE_Y = 0;
inline constexpr int COLOURSELECTION_X = CLUSTERAREA_WIDTH + 12;
inline constexpr int COLOURMAP_Y = 86;
inline constexpr int TILESELECTION_X = 160; // asked for; layout moves it to 127
inline constexpr int TILESELECTION_Y = 86;
// The Tile Selection's Showall view: 16 x 16 cells, one for each tile.
inline constexpr int SHOWALL_COLS = 16;
inline constexpr int SHOWALL_CELLWIDTH = 9;
inline constexpr int SHOWALL_CELLHEIGHT = 6;
inline constexpr int ZOOMEDCLUSTER_X = CLUSTERAREA_WIDTH + 28;
inline constexpr int ZOOMEDCLUSTER_Y =
    SCREEN_HEIGHT - 1 - 2 * CLUSTERAREA_HEIGHT - MESSAGEAREA_HEIGHT - 6;
inline constexpr int DRAWMODE_X = CLUSTERAREA_WIDTH + 29;      // under the Edit Tile
inline constexpr int DRAWMODE_ZOOM_X = CLUSTERAREA_WIDTH + 28; // above the Zoomed Cluster
inline constexpr int DRAWMODE_ZOOM_Y =
    SCREEN_HEIGHT - 1 - 2 * CLUSTERAREA_HEIGHT - MESSAGEAREA_HEIGHT - 18;
inline constexpr int DRAWMODE_HEIGHT = 10;

// A bank view cell of the Tile Selection: the tile in its frame, moved right
// onto a four-pixel column for the latch copy, with a gap to the next cell.
inline int bankcellwidth() {
    return geometry.tilewidth * 12 / 8;
}
inline int bankcellheight() {
    return geometry.tileheight * 10 / 8;
}
