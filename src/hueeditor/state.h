// The hue editor's selection and the objects of its screen.
#pragma once

struct object;
struct menu;

// The Hue Map is 16 x 16 cells; cell (c, r) stands for entry r x 16 + c.
inline constexpr int HUEMAP_COLS = 16;

// The current hue, shown by the Hue Sample and the bars; with a region, its
// top-left entry. -1 until the editor is first entered.
inline int curhue = -1;
// -1 with a single hue; otherwise the region's bottom-right entry.
inline int endhue = -1;

// The screen's objects, created once by createhueeditor.
inline object* huesample = nullptr;
inline object* huecomposition = nullptr;
inline object* huemap = nullptr;
inline menu* huemenu = nullptr;
