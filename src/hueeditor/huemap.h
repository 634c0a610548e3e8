// The Hue Map: all 256 hues as a 16 x 16 grid, selecting a hue or a region
// of them, and placing the current hue into another entry.
#pragma once

struct object;

// Selects entry a alone (b = -1) or the region with corners a and b, and
// takes the undo copy of the colour map every time.
void selecthues(int a, int b);

void huemapdrawcell(object* ob, int col, int row);
int huemaphandler(object* ob, int eventflags, int px, int py);
