// The tile geometry: every size that follows from the tile size (16 or 8
// pixels). settilegeometry sets them all once, right after the command line
// is read and before any tile memory is allocated; they never change later.
//
// mapviewcols and mapviewrows live here too: they are the map view's size in
// cells (320 x 178 pixels of tiles) and depend on nothing but the tile size.
#pragma once

#include "base/screensize.h"

// Areas that hold a whole number of tiles of either size: the widest cluster
// and the Tile Selection's bank view.
inline constexpr int CLUSTERAREA_WIDTH = 96;
inline constexpr int CLUSTERAREA_HEIGHT = 64;
inline constexpr int BANKAREA_WIDTH = 128;
inline constexpr int BANKAREA_HEIGHT = 64;
// The map view's height in pixels, above the map editor's menu and the
// message area.
inline constexpr int MAPVIEW_HEIGHT = 178;

// The base's state, the tile geometry: one record, reset by resetgeometry.
struct geometrystate {
    int tilewidth = 16;     // pixels across a tile
    int tileheight = 16;    // pixels down a tile
    int widthshift = 4;     // log2 of tilewidth: pixel (x, y) is byte x + (y << widthshift)
    int heightshift = 4;    // log2 of tileheight
    int tilesize = 256;     // bytes of one tile
    int imagewidth = 4;     // byte columns of a tile image in the planar mode
    int tilebytes = 64;     // distance between tile images in display page 2
    int selcols = 8;        // Tile Selection columns (128 pixels of tiles)
    int selrows = 4;        // Tile Selection rows (64 pixels of tiles)
    int banktiles = 32;     // tiles in one bank
    int numbanks = 8;       // number of banks
    int clustermaxcols = 6; // widest cluster (96 pixels of tiles)
    int clustermaxrows = 4; // tallest cluster (64 pixels of tiles)
    int mapviewcols = 20;   // map view width in cells (320 pixels)
    int mapviewrows = 11;   // map view height in cells (178 pixels)
};
inline geometrystate geometry;

// Size 8 selects 8-pixel tiles; any other value 16-pixel tiles.
void settilegeometry(int size);
// Back to the 16-pixel geometry the program starts with.
void resetgeometry();
