// The tile editor's shared state and the objects of its screen.
#pragma once

#include "ui/dragbox.h"
#include "ui/screen.h"
#include "ui/screenlinks.h"

#include <cstdint>

struct object;
struct menu;

// Draw modes of the Edit Tile and the Zoomed Cluster.
inline constexpr int DM_PASTE = 0;
inline constexpr int DM_DOTS = 1;
inline constexpr int DM_LINE = 2;

// What an edit changes: one tile's pixels, the pixels of every distinct tile
// of the cluster, or the cluster's layout.
inline constexpr int UNDO_TILE = 0;
inline constexpr int UNDO_LAYOUT = 1;
inline constexpr int UNDO_CLUSTERTILES = 2;

// Names of the C export and of the picture to import, at most 29 letters
// (in UTF-8, four bytes at most a letter).
inline constexpr int NAMEENTRYMAX = 30;
inline constexpr int NAMEFIELD = (NAMEENTRYMAX - 1) * 4 + 1;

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

// The screen's record as the program starts; the shell registers it.
screen tileeditorscreenrecord();

// The tile editor's state: one record, reset by resettileeditor. The recent
// colours, curcolour, clusterobject and edittile are the ui's: other screens
// use them too.
struct tileeditorstate {
    screen tileeditorscreen = tileeditorscreenrecord();

    int drawmode = DM_DOTS;
    int zoommode = 0;      // the Zoomed Cluster replaces the Edit Tile and the Tile Selection
    int showall = 0;       // the Tile Selection shows all 256 tiles
    int curbank = 0;       // the bank shown by the Tile Selection
    int hilitecolour = -1; // the Colour Map cell that carries the highlight frame

    // The outlines that follow the pointer over the Edit Tile and the Zoomed Cluster.
    dragbox tilebox{};
    dragbox clusterbox{};

    // The screen's objects, created once by createtileeditor.
    object* clustersizer = nullptr;
    object* colourselection = nullptr;
    object* colourmapobject = nullptr;
    object* tileselection = nullptr;
    object* zoomedcluster = nullptr;
    object* drawmodebox = nullptr;

    // The menus that createmenus makes.
    menu* mainmenu = nullptr;
    menu* filemenu = nullptr;
    menu* toolsmenu = nullptr;
    menu* optionsmenu = nullptr;

    // Labels that carry a toggle marker in their first character.
    char zoomlabel[6] = " \xDA"
                        "oom";
    char tileslabel[10] = "* \xD4"
                          "iles  ";
    char maplabel[10] = "* \xCD"
                        "ap    ";
    char colourslabel[10] = "* \xC3"
                            "olours";
    char gridlabel[10] = "* \xC7"
                         "rid   ";
    char showalllabel[10] = "  \xD3"
                            "howall";

    // The names last entered.
    char exportname[NAMEFIELD] = "export.h";
    char importname[NAMEFIELD] = "import.pcx";

    // The undo record.
    int undokind = UNDO_TILE;
    int undotile = 1; // made the current tile by Undo
    int undocols = 0; // the cluster size saved with UNDO_LAYOUT
    int undorows = 0;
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
