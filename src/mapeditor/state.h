// The map editor's own state: its screens, objects, the two drag boxes, the
// edge-scroll counter, the view origin and the copy buffer.
#pragma once

#include "ui/dragbox.h"
#include "ui/screen.h"

#include <cstdint>

struct object;
struct menu;

// The screens' records as the program starts; the shell registers them.
screen mapeditorscreenrecord();
screen overviewscreenrecord();

// The map editor's state: one record, reset by resetmapeditor.
struct mapeditorstate {
    screen mapeditorscreen = mapeditorscreenrecord();
    screen overviewscreen = overviewscreenrecord();

    object* mapobject = nullptr;      // the map view
    menu* mapmenu = nullptr;          // Tiles, Hues, World, Home
    object* overviewobject = nullptr; // the Global Map Overview

    // bufcols x bufrows cells on the Map: where the buffer would land.
    dragbox mapdrag{};
    // The part of the map the view shows, on the overview, centred on the pointer.
    dragbox overviewdrag{};

    // Passes the pointer has stood on an edge of the screen, from 1.
    int scrollcount = 1;

    int mapx = 0; // view origin, 0..mapcols - mapviewcols
    int mapy = 0; // view origin, 0..maprows - mapviewrows
    // The copy buffer: mapviewcols * mapviewrows bytes, of which bufcols x
    // bufrows cells are in use, row by row (cell (c, r) at r * bufcols + c).
    std::uint8_t* mapbuffer = nullptr;
    int bufcols = 1;
    int bufrows = 1;
};
inline mapeditorstate mapeditor;

// Takes the copy buffer, one tile 1 in it; 1, or 0 when memory runs out.
int allocmapbuffer();
// Frees what allocmapbuffer took and puts every field back to its start-up value.
void resetmapeditor();
// Keeps the view origin inside the map.
void clampmaporigin();
