// The PCX Tiles object: every tile in strips of selcols cells, and the
// placing of the chosen part of the picture into the tiles under the box.
#pragma once

struct object;

// The tile that page cell (c, r) shows; the numbering wraps past 255.
int pcxtileat(int c, int r);
// Copies the selection from page 1 into the tiles from cell (c0, r0) on,
// cut at the page's right and bottom edges.
void placepcx(int c0, int r0);

void pcxtilesdrawcell(object* ob, int c, int r);
int pcxtileshandler(object* ob, int flags, int px, int py);
void pcxtilesenter(object* ob);
void pcxtilesleave(object* ob);
