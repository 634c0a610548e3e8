// The hue editor's selection, the objects of its screen and its record.
#pragma once

#include "ui/screen.h"

struct object;
struct menu;

// The Hue Map is 16 x 16 cells; cell (c, r) stands for entry r x 16 + c.
inline constexpr int HUEMAP_COLS = 16;

// The screen's record as the program starts; the shell registers it.
screen hueeditorscreenrecord();

// The hue editor's state: one record, reset by resethueeditor.
struct hueeditorstate {
    screen hueeditorscreen = hueeditorscreenrecord();

    // The current hue, shown by the Hue Sample and the bars; with a region, its
    // top-left entry. -1 until the editor is first entered.
    int curhue = -1;
    // -1 with a single hue; otherwise the region's bottom-right entry.
    int endhue = -1;

    // The screen's objects, created once by createhueeditor.
    object* huesample = nullptr;
    object* huecomposition = nullptr;
    object* huemap = nullptr;
    menu* huemenu = nullptr;
};
inline hueeditorstate hueeditor;

// Puts every field back to its start-up value.
void resethueeditor();
