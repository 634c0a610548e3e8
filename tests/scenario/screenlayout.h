// Where the tile editor's objects are on the screen, for the scenarios.
#pragma once

#include <string>

namespace layout {

// Closes the title box; the editor's first poll takes the step after it.
inline const std::string dismiss = "key x\nwait 1\n";
// Takes the pointer off every object, so that no paste box or pointer
// lies over what the test looks at.
inline const std::string parkpointer = "move 318 199\nwait 1\n";

// The Edit Tile, with its grid: 64 pixels of cells from (125, 1).
constexpr int EDIT_X = 124;
constexpr int EDIT_Y = 0;
// The Tile Selection's cells in the bank view start at (127, 86).
constexpr int SEL_X = 127;
constexpr int SEL_Y = 86;
// The Cluster's cells start at (4, 1); the Zoomed Cluster's at (124, 55).
constexpr int CLUSTER_X = 4;
constexpr int CLUSTER_Y = 1;
constexpr int ZOOM_X = 124;
constexpr int ZOOM_Y = 55;

// A point inside Edit Tile cell (c, r) for cells of the given size.
inline std::string editcell(int c, int r, int cell = 4)
{
    return std::to_string(EDIT_X + c * cell + cell / 2) + " " + std::to_string(EDIT_Y + r * cell + cell / 2);
}

// The centre of Zoomed Cluster cell (zx, zy).
inline std::string zoomcell(int zx, int zy)
{
    return std::to_string(ZOOM_X + zx * 2 + 1) + " " + std::to_string(ZOOM_Y + zy * 2 + 1);
}

// The centre of Tile Selection cell (c, r), bank view, 16-pixel tiles.
inline std::string selcell(int c, int r)
{
    return std::to_string(SEL_X + c * 24 + 12) + " " + std::to_string(SEL_Y + r * 20 + 10);
}

} // namespace layout
