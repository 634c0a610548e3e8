// Keeping every view of a tile in step with its pixels.
#pragma once

// Sets one pixel of a tile and refreshes every view of it.
void setpixel(int tile, int x, int y, int colour);
// After a change to a tile's pixels: its image, the Edit Tile, and with
// everywhere set its Tile Selection cell and every Cluster cell holding it.
void tilechanged(int tile, int everywhere);
// After a change that may touch several tiles of the cluster.
void clusterchanged();
// One Cluster cell and, in zoom mode, its block of Zoomed Cluster cells.
void redrawclustercell(int col, int row);
