// The map editor screen: the Map and the Map Menu, entering and leaving it,
// and the exchange of the copy buffer with the tile editor's cluster.
#pragma once

#include "mapeditor/state.h"
#include "ui/screen.h"

// The screen's record; the shell registers it.
// Builds the Map Menu and the Map once, without entering the screen; 0 when
// memory ran out.
int createmapeditor();
// Its own steps on entering, once its objects are shown.
void entermapeditor();
// Its own steps on leaving, before its objects are hidden.
void leavemapeditor();
// The cluster becomes a copy of the buffer's top-left cells.
void buffertocluster();
// The view back at the map's top-left corner.
void maphome();
// What a key does on the screen (also the Map Menu's items, by their hot
// keys); 0 for a key that does nothing.
int mapeditorcommand(int key);
// The screen's default handler: edge scrolling, then the keys.
void mapeditorkeys(int flags);
