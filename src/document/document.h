// The document in memory: the tileset, the cluster, the map with its copy
// buffer, the colour map, the item options and the flags, and the tile
// editor's working buffers that are allocated with the tileset.
//
// Everything is allocated once at start-up (allocdocument, allocmap) and
// never freed; only the map block changes size.
#pragma once

#include "base/geometry.h"

#include <cstdint>

// Tile n's tilesize pixel bytes, row by row from the top: pixel (x, y) is
// byte y * tilewidth + x. Every entry is set by allocdocument.
inline std::uint8_t* tileset[256];
inline int curtile = 1; // the tile in the Edit Tile

// Tile numbers indexed [column][row]; only clustermaxcols x clustermaxrows
// of it are used, clustercols x clusterrows at present.
inline constexpr int CLUSTERCOLSMAX = 12;
inline constexpr int CLUSTERROWSMAX = 8;
inline int cluster[CLUSTERCOLSMAX][CLUSTERROWSMAX];
inline int clustercols = 4;
inline int clusterrows = 4;

// The map: cell (c, r) is mapblock[r * mapcols + c]. The block holds
// mapblocksize bytes, never fewer than mapcols * maprows.
inline std::uint8_t* mapblock;
inline std::int32_t mapblocksize;
inline int mapcols;
inline int maprows;
inline int mapx; // view origin, 0..mapcols - mapviewcols
inline int mapy; // view origin, 0..maprows - mapviewrows

// The map editor's copy buffer: mapviewcols * mapviewrows bytes, of which
// bufcols x bufrows cells are in use, row by row (cell (c, r) at r * bufcols + c).
inline std::uint8_t* mapbuffer;
inline int bufcols;
inline int bufrows;

// Red, green, blue of every colour-map index, 0..63 each.
inline std::uint8_t colourmap[256][3];

// Which items Load, Save and Export handle.
inline int tilesoption = 1;
inline int mapoption = 1;
inline int coloursoption = 1;

inline int modified; // changed since the last save or load

// A paste buffer: width x height pixels (each at least 1), pixel (i, j) at
// pixels[j * width + i].
struct pastebuffer {
    int width;
    int height;
    std::uint8_t* pixels;
};
inline pastebuffer tilepaste;    // room for tilesize pixels
inline pastebuffer clusterpaste; // room for the largest Zoomed Cluster, 96 x 64 pixels

// Tiles met by a scan of the cluster: count tile numbers, room for
// clustermaxcols * clustermaxrows.
struct distincttiles {
    std::uint8_t* tiles;
    int count;
};
inline distincttiles distinctlist;

// The tile editor's undo store: clustermaxcols * clustermaxrows references
// to blocks of tilesize bytes, and the saved cluster layout, cell (c, r) at
// undolayout[r * clustermaxcols + c].
inline std::uint8_t** undobuffers;
inline std::uint8_t* undolayout;

// 1 on success, 0 as soon as an allocation fails.
int allocdocument();
int allocmap();

// Changes the map to newcols x newrows, keeping the cells that both sizes
// share; 1 on success, 0 (nothing changed) when memory runs out.
int resizemap(int newcols, int newrows);

// Keeps the view origin inside the map.
void clampmaporigin();

// Makes the map block exactly bytes long, keeping its leading bytes and
// zeroing new ones; mapcols and maprows are left alone. 1, or 0 with the
// block unchanged when memory runs out.
int setmapblocksize(std::int32_t bytes);

int blanktile(int n); // 1 when every pixel of tile n is 0
int usedtiles();      // tiles up to the last one that is not blank
