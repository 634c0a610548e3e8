// The Colour Map and the Colour Selection panels and the list of recent colours.
#pragma once

struct object;

// Makes a colour current: to the front of the recent colours.
void selectcolour(int colour);
// Moves the recent colour at a position to the front.
void promotecolour(int position);
// Frames the current colour in the Colour Map and shows its number.
void showcolour();
// Every pixel of the old colour in the tile becomes the new colour.
void replacecolour(int tile, int oldcolour, int newcolour);
// replacecolour on each distinct tile of the cluster, once each.
void replaceincluster(int oldcolour, int newcolour);
// A right press on a colour panel: the current colour becomes the new one in
// the current tile, or in zoom mode in every cluster tile, after saving undo.
void replacecurrentcolour(int newcolour);

void colourmapdrawcell(object* ob, int col, int row);
int colourmaphandler(object* ob, int eventflags, int px, int py);
void colourselectiondrawall(object* ob);
void colourselectiondrawcell(object* ob, int col, int row);
int colourselectionhandler(object* ob, int eventflags, int px, int py);
