// A map built through the map editor and the overview, saved, loaded by a new
// run of the program and exported as C: the compiled export holds the cells.
#include "document/document.h"
#include "scenario/mapscreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using mapfiles::pattern;
using mapscreen::Tiles;
using testsupport::runscenario;
using testsupport::runscriptbinary;

namespace {

const char* printer = R"(#include <stdio.h>
#include "export.h"

int main(void) {
    int r, c;
    printf("%d %d\n", numcols, numrows);
    for (r = 0; r < numrows; ++r)
        for (c = 0; c < numcols; ++c)
            printf("%d\n", MSRX_map[r][c]);
    return 0;
}
)";

std::string readtext(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

} // namespace

class MapRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(MapRoundTrip, APlacedAndResizedMapIsSavedLoadedAndExported) {
    const Tiles tiles{GetParam()};
    // A 3 x 2 block from the top-left placed at (5, 5), then the map resized
    // from 60 x 40 to 70 x 35 on the overview, back to the map and saved.
    const auto run = runscenario(
        mapscreen::enter + "drag left " + tiles.cell(0, 0) + " " + tiles.cell(2, 1) +
            "\nclick right " + tiles.cell(5, 5) + "\nkey w\nwait 1\ndrag right 160 100 " +
            std::to_string(mapscreen::OVERVIEW_X + 70) + " " +
            std::to_string(mapscreen::OVERVIEW_Y + 35) + "\nkey y\nwait 1\nclick left " +
            mapscreen::overviewcell(0, 0) + "\n" + mapscreen::save(),
        mapscreen::withmap(tiles, 60, 40));
    std::vector<int> want;
    for (int r = 0; r < 35; ++r)
        for (int c = 0; c < 70; ++c) {
            const bool placed = c >= 5 && c < 8 && r >= 5 && r < 7;
            want.push_back(c >= 60 ? 0 : placed ? pattern(c - 5, r - 5) : pattern(c, r));
        }
    ASSERT_EQ(document.mapcols, 70);
    ASSERT_EQ(document.maprows, 35);
    for (int i = 0; i < 70 * 35; ++i)
        ASSERT_EQ(document.mapblock[i], want[static_cast<std::size_t>(i)]) << i;

    // A new run loads the saved file and exports it.
    testsupport::ScenarioOptions again;
    again.workdir = run.workdir;
    if (tiles.size == 8) again.args = {"/8"};
    const auto exported =
        runscriptbinary("key x\nwait 1\nkey f\nkey e\nkey Enter\nwait 1\nkey f\nkey q\n", again);
    ASSERT_EQ(exported.status, 0) << exported.err;

    std::ofstream(run.workdir + "/printer.c") << printer;
    const std::string build = "cd '" + run.workdir +
                              "' && cc -std=c99 -o printer printer.c 2> compile.txt"
                              " && ./printer > cells.txt";
    ASSERT_EQ(std::system(build.c_str()), 0) << readtext(run.workdir + "/compile.txt");
    std::istringstream cells(readtext(run.workdir + "/cells.txt"));
    int cols = 0;
    int rows = 0;
    cells >> cols >> rows;
    ASSERT_EQ(cols, 70);
    ASSERT_EQ(rows, 35);
    for (std::size_t i = 0; i < want.size(); ++i) {
        int cell = -1;
        cells >> cell;
        ASSERT_EQ(cell, want[i]) << "cell " << i % 70 << ", " << i / 70;
    }
}

INSTANTIATE_TEST_SUITE_P(BothTileSizes, MapRoundTrip, ::testing::Values(16, 8),
                         mapscreen::tilesname);
