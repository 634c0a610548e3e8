// The Map: the view of mapviewcols x mapviewrows cells at the top of the
// screen, drawn with the tile images; selecting into the buffer with the left
// button, placing it or painting curtile with the right.
#pragma once

struct object;

// Map cell (x, y); 0 for a cell outside the map.
int mapcell(int x, int y);
// Sets map cell (x, y); 0, writing nothing, for a cell outside the map.
int setmapcell(int x, int y, int tile);

void mapdrawall(object* ob);
void mapdrawcell(object* ob, int col, int row);
int maphandler(object* ob, int flags, int px, int py);
void mapenter(object* ob);
void mapleave(object* ob);

// The whole view drawn again, with mapdrag off the screen meanwhile.
void redrawmapview();

// "Top left = (x, y)" with the view origin.
void showtopleft();
