// Keeping every view of a tile in step with its pixels, and the cluster's
// views in step with its size.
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
// Redraws the tile's Tile Selection cell when it is on the screen.
void redrawselcell(int tile);
// Sets the cluster's size (each held in 1 .. its largest) and lays out the
// Cluster, the Cluster Sizer and the Zoomed Cluster again.
void resizecluster(int columns, int rows);
