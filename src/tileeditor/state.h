// The tile editor's shared state and the objects of its screen.
#pragma once

#include "ui/dragbox.h"
#include "ui/screenlinks.h"

#include <cstdint>

struct object;

// A paste buffer: width x height pixels (each at least 1), pixel (i, j) at
// pixels[j * width + i].
struct pastebuffer {
    int width;
    int height;
    std::uint8_t* pixels;
};

// Tiles met by a scan of the cluster: count tile numbers, room for
// clustermaxcols * clustermaxrows.
struct distincttiles {
    std::uint8_t* tiles;
    int count;
};

// The tile editor's state: one record, reset by resettileeditor.
struct tileeditorstate {
    pastebuffer tilepaste{};    // room for tilesize pixels
    pastebuffer clusterpaste{}; // room for the largest Zoomed Cluster, 96 x 64 pixels
    distincttiles distinctlist{};
    // The undo store: clustermaxcols * clustermaxrows references to blocks of
    // tilesize bytes, and the saved cluster layout, cell (c, r) at
    // undolayout[r * clustermaxcols + c].
    std::uint8_t** undobuffers = nullptr;
    std::uint8_t* undolayout = nullptr;
};
inline tileeditorstate tileeditor;

// Takes the paste buffers, the distinct list and the undo store for the
// present tile geometry; 1, or 0 as soon as an allocation fails.
int alloctileeditor();
// Frees what alloctileeditor took and puts every field back to its start-up value.
void resettileeditor();

// Draw modes of the Edit Tile and the Zoomed Cluster.
inline constexpr int DM_PASTE = 0;
inline constexpr int DM_DOTS = 1;
inline constexpr int DM_LINE = 2;

// The recent colours, curcolour, clusterobject and edittile are in
// ui/screenlinks.h: other screens use them too.

inline int drawmode = DM_DOTS;
inline int zoommode = 0;      // the Zoomed Cluster replaces the Edit Tile and the Tile Selection
inline int showall = 0;       // the Tile Selection shows all 256 tiles
inline int curbank = 0;       // the bank shown by the Tile Selection
inline int hilitecolour = -1; // the Colour Map cell that carries the highlight frame

// The outlines that follow the pointer over the Edit Tile and the Zoomed Cluster.
inline dragbox tilebox;
inline dragbox clusterbox;

// The screen's objects, created once by createtileeditor.
inline object* clustersizer = nullptr;
inline object* colourselection = nullptr;
inline object* colourmapobject = nullptr;
inline object* tileselection = nullptr;
inline object* zoomedcluster = nullptr;
inline object* drawmodebox = nullptr;
