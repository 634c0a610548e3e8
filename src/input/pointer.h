// The pointer drawn into the shown page, with the screen under it saved, and
// the hide counter that takes it off the screen while others draw.
#pragma once

#include "input/state.h"

#include <cstdint>

// The shape record and the hide count (the pointer is on the screen only
// while it is 0) are in the input's record.

// Installs a copy of the shape; nullptr selects the built-in arrow. 0 when
// the save-under buffer cannot be made large enough.
int setpointershape(const pointershape* shape);
void hidepointer();
void showpointer();
// Moves the pointer and the mouse driver's position.
void setpointerpos(int x, int y);
// setpointerpos, and pointerx/pointery take the new place at once.
void placepointer(int x, int y);
// Draws the pointer with its hot spot at (x, y) on the shown page.
void drawpointer(int x, int y);
