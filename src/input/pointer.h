// The pointer drawn into the shown page, with the screen under it saved, and
// the hide counter that takes it off the screen while others draw.
#pragma once

#include <cstdint>

struct pointershape {
    int height = 0;
    int width = 0;
    int hotx = 0; // hot spot, drawn on the pointer position
    int hoty = 0;
    // height x width colour indices, row by row; 0 transparent
    const std::uint8_t* pixels = nullptr;
};

// The pointer is on the screen only while this is 0.
inline int hidecount = 1;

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
