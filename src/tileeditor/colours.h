// The Colour Map and the Colour Selection panels and the list of recent colours.
#pragma once

struct object;

void selectcolour(int colour);
void promotecolour(int position);
// Frames the current colour in the Colour Map and shows its number.
void showcolour();
void replacecolour(int tile, int oldcolour, int newcolour);
void replaceincluster(int oldcolour, int newcolour);

void colourmapdrawcell(object* ob, int col, int row);
int colourmaphandler(object* ob, int eventflags, int px, int py);
void colourselectiondrawall(object* ob);
void colourselectiondrawcell(object* ob, int col, int row);
int colourselectionhandler(object* ob, int eventflags, int px, int py);
