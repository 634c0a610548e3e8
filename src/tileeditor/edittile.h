// The Edit Tile: the current tile magnified, one cell per pixel.
#pragma once

struct object;

void edittiledrawcell(object* ob, int col, int row);
int edittilehandler(object* ob, int eventflags, int px, int py);
void edittileenter(object* ob);
void edittileleave(object* ob);
