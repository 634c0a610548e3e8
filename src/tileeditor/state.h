// The tile editor's shared state and the objects of its screen.
#pragma once

#include "ui/dragbox.h"
#include "ui/screenlinks.h"

struct object;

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
