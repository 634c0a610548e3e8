// Where the tile editor's objects sit. The cluster and the Zoomed Cluster
// take at most 96 x 64 pixels of tiles for both tile sizes.
#pragma once

inline constexpr int CLUSTERAREA_WIDTH = 96;
inline constexpr int CLUSTERAREA_HEIGHT = 64;
inline constexpr int EDITAREA_SIZE = 64; // the Edit Tile's cells, grid lines apart
inline constexpr int MESSAGEAREA_HEIGHT = 10;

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
inline constexpr int ZOOMEDCLUSTER_Y = 199 - 2 * CLUSTERAREA_HEIGHT - MESSAGEAREA_HEIGHT - 6;
inline constexpr int DRAWMODE_X = CLUSTERAREA_WIDTH + 29;      // under the Edit Tile
inline constexpr int DRAWMODE_ZOOM_X = CLUSTERAREA_WIDTH + 28; // above the Zoomed Cluster
inline constexpr int DRAWMODE_ZOOM_Y = 199 - 2 * CLUSTERAREA_HEIGHT - MESSAGEAREA_HEIGHT - 18;
inline constexpr int DRAWMODE_HEIGHT = 10;
