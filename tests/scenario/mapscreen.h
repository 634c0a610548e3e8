// Where things are on the map editor and the overview, as script text, and
// the start of a map scenario: a data file with coloured tiles and a map.
#pragma once

#include "support/mapfiles.h"
#include "support/scenario.h"
#include "support/screenpoints.h"

#include <gtest/gtest.h>

#include <string>

namespace mapscreen {

// The map editor from the tile editor, as key p leads there.
inline const std::string enter = points::dismiss + "key p\nwait 1\n";
// The pointer off the Map, the Map Menu and the overview.
inline const std::string park = "move 312 182\nwait 1\n";

// The overview's top-left cell.
inline constexpr int OVERVIEW_X = 16;
inline constexpr int OVERVIEW_Y = 16;

// The geometry of one tile size.
struct Tiles {
    int size;
    int viewcols() const { return 320 / size; }
    int viewrows() const { return 178 / size; }
    int clustermaxcols() const { return 96 / size; }
    int clustermaxrows() const { return 64 / size; }
    // The middle pixel of view cell (col, row), and as script text.
    int x(int col) const { return col * size + size / 2; }
    int y(int row) const { return row * size + size / 2; }
    std::string cell(int col, int row) const { return points::at(x(col), y(row)); }
};

// The message line's view origin.
inline std::string topleft(int x, int y) {
    return "Top left = (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

inline std::string overviewcell(int col, int row) {
    return points::at(OVERVIEW_X + col, OVERVIEW_Y + row);
}

// Back to the tile editor and saved with the File Menu; exists: the file is
// there already, and the question about overwriting it is answered yes.
inline std::string save(bool exists = true) {
    return std::string("key t\nwait 1\nkey f\nkey s\n") + (exists ? "key y\n" : "") + "wait 1\n";
}

// A run in a new folder that starts with tiles.dat holding the coloured tiles
// and a cols x rows map.
inline testsupport::ScenarioOptions withmap(const Tiles& tiles, int cols, int rows,
                                            const mapfiles::cellfn& cell = mapfiles::pattern) {
    testsupport::ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    if (tiles.size == 8) options.args = {"/8"};
    mapfiles::writefile(options.workdir + "/tiles.dat",
                        mapfiles::datafile(tiles.size, cols, rows, cell));
    return options;
}

inline std::string savedfile(const testsupport::Scenario& run) {
    return run.workdir + "/tiles.dat";
}

inline std::string tilesname(const ::testing::TestParamInfo<int>& info) {
    return info.param == 8 ? "EightPixelTiles" : "SixteenPixelTiles";
}

} // namespace mapscreen
