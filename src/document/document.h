// The document in memory: the tileset, the cluster, the map, the colour map,
// the item options and the flags.
//
// Everything is allocated once at start-up (allocdocument, allocmap) and
// never freed; only the map block changes size.
#pragma once

#include "base/geometry.h"
#include "document/filename.h"

#include <cstdint>

inline constexpr int CLUSTERCOLSMAX = 12;
inline constexpr int CLUSTERROWSMAX = 8;

// The document layer's state: one record, reset by resetdocument.
struct documentstate {
    // Tile n's tilesize pixel bytes, row by row from the top: pixel (x, y) is
    // byte y * tilewidth + x. Every entry is set by allocdocument.
    std::uint8_t* tileset[256] = {};
    int curtile = 1; // the tile in the Edit Tile

    // Tile numbers indexed [column][row]; only clustermaxcols x clustermaxrows
    // of it are used, clustercols x clusterrows at present.
    int cluster[CLUSTERCOLSMAX][CLUSTERROWSMAX] = {};
    int clustercols = 4;
    int clusterrows = 4;

    // The map: cell (c, r) is mapblock[r * mapcols + c]. The block holds
    // mapblocksize bytes, never fewer than mapcols * maprows.
    std::uint8_t* mapblock = nullptr;
    std::int32_t mapblocksize = 0;
    int mapcols = 0;
    int maprows = 0;

    // Red, green, blue of every colour-map index, 0..63 each.
    std::uint8_t colourmap[256][3] = {};
    // The one-step undo copy of the colour map (document/colourtransfer.h).
    std::uint8_t huebackup[256][3] = {};

    // Which items Load, Save and Export handle.
    int tilesoption = 1;
    int mapoption = 1;
    int coloursoption = 1;

    int modified = 0; // changed since the last save or load

    char filename[FILENAMEBYTES + 1] = {}; // "tiles.dat" unless the command line names one
};
inline documentstate document;

// Frees what allocdocument and allocmap took and puts every field back to
// its start-up value.
void resetdocument();

// 1 on success, 0 as soon as an allocation fails.
int allocdocument();
int allocmap();

// Changes the map to newcols x newrows, keeping the cells that both sizes
// share; 1 on success, 0 (nothing changed) when memory runs out.
int resizemap(int newcols, int newrows);

// Makes the map block exactly bytes long, keeping its leading bytes and
// zeroing new ones; mapcols and maprows are left alone. 1, or 0 with the
// block unchanged when memory runs out.
int setmapblocksize(std::int32_t bytes);

int blanktile(int n); // 1 when every pixel of tile n is 0
int usedtiles();      // tiles up to the last one that is not blank
