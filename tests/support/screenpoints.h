// Where things are on the tile editor screen (16-pixel tiles), as script
// text for scenario scripts, and as coordinates.
#pragma once

#include <string>

namespace points {

// Top-left pixels of cell areas.
constexpr int EDIT_X = 124; // the Edit Tile with its grid
constexpr int EDIT_Y = 0;
constexpr int SEL_X = 127; // the Tile Selection's bank view
constexpr int SEL_Y = 86;
constexpr int CLUSTER_X = 4;
constexpr int CLUSTER_Y = 1;
constexpr int ZOOM_X = 124;
constexpr int ZOOM_Y = 55;

inline std::string at(int x, int y) {
    return std::to_string(x) + " " + std::to_string(y);
}

// Closes the title box; the poll that enters the editor takes no input.
inline const std::string dismiss = "key x\nwait 1\n";
// The pointer off every object, so that no paste box or pointer lies over
// what a test looks at.
inline const std::string park = "move 318 199\nwait 1\n";

// Edit Tile pixel (x, y): cells of 4 x 4 (8 x 8 with 8-pixel tiles),
// grid lines apart.
inline std::string edit(int x, int y, int cell = 4) {
    return at(EDIT_X + x * cell + cell / 2, EDIT_Y + y * cell + cell / 2);
}
// The Colour Map's cell of a colour: 7 x 6 cells from (0, 86).
inline std::string colourcell(int colour) {
    return at(colour % 16 * 7 + 3, 86 + colour / 16 * 6 + 3);
}
// Swatch r of the Colour Selection: 8 x 8 cells from (108, 0).
inline std::string swatch(int r) {
    return at(112, r * 8 + 4);
}
// Main Menu item: 2 x 4 cells of 48 x 10 from (223, 0).
inline std::string mainitem(int item) {
    return at(223 + item % 2 * 48 + 24, item / 2 * 10 + 5);
}
// Zoomed Cluster cell (zx, zy): cells of 2 x 2.
inline std::string zoomcell(int zx, int zy) {
    return at(ZOOM_X + zx * 2 + 1, ZOOM_Y + zy * 2 + 1);
}
// Cluster cell (c, r): tiles of 16 x 16.
inline std::string clustercell(int c, int r) {
    return at(CLUSTER_X + c * 16 + 8, CLUSTER_Y + r * 16 + 8);
}
// Tile Selection bank view cell (c, r): cells of 24 x 20.
inline std::string selcell(int c, int r) {
    return at(SEL_X + c * 24 + 12, SEL_Y + r * 20 + 10);
}

inline std::string click(const std::string& button, const std::string& where) {
    return "click " + button + " " + where + "\n";
}
inline std::string dot(int x, int y, int cell = 4) {
    return click("right", edit(x, y, cell));
}

} // namespace points
