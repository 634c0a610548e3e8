// The Global Map Overview: the whole map at one pixel per cell, a frame
// around the map and one around the part the map view shows. A left press
// places the view and goes back to the map editor; a right drag resizes the
// map.
#pragma once

#include "mapeditor/state.h"
#include "ui/screen.h"

struct object;

// The screen's record; the shell registers it.
// Cells of the object: the largest part of a map it shows.
inline constexpr int OVERVIEW_COLS = 288;
inline constexpr int OVERVIEW_ROWS = 168;

// Builds the overview object once; 0 when memory ran out.
int createoverview();

void overviewdrawall(object* ob);
void overviewdrawcell(object* ob, int col, int row);
int overviewhandler(object* ob, int flags, int px, int py);
void overviewenter(object* ob);
void overviewleave(object* ob);
