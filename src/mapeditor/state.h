// The map editor's own state: its objects, the two drag boxes and the
// edge-scroll counter.
#pragma once

#include "ui/dragbox.h"

struct object;
struct menu;

inline object* mapobject = nullptr;      // the map view
inline menu* mapmenu = nullptr;          // Tiles, Hues, World, Home
inline object* overviewobject = nullptr; // the Global Map Overview

// bufcols x bufrows cells on the Map: where the buffer would land.
inline dragbox mapdrag;
// The part of the map the view shows, on the overview, centred on the pointer.
inline dragbox overviewdrag;

// Passes the pointer has stood on an edge of the screen, from 1.
inline int scrollcount = 1;
