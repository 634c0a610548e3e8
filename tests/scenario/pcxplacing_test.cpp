// Cutting tiles out of an imported picture as a user does: a drag over the
// picture in whole tiles, a right press on the tiles page, and the tiles as
// the saved data file holds them.
#include "support/casenames.h"
#include "support/pcxscenario.h"
#include "support/scenario.h"
#include "support/screenpoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::PcxEncoder;
using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

struct Cut {
    int tile;   // the tile that takes it
    int dx, dy; // which tile of the selection, across and down
};

struct Placing {
    const char* name;
    int tilesize;
    int left, top;         // press on the picture
    int cols, rows;        // selection dragged out, in tiles
    int cellc, cellr;      // right press on this cell of the tiles page
    std::vector<Cut> cuts; // every tile that changes
};

void PrintTo(const Placing& p, std::ostream* out) {
    *out << p.name;
}

std::string selectandplace(const Placing& p) {
    const int t = p.tilesize;
    return "drag left " + points::at(p.left, p.top) + " " +
           points::at(p.left + p.cols * t, p.top + p.rows * t) + "\n" +
           points::click("right", points::at(p.cellc * t + t / 2, p.cellr * t + t / 2));
}

} // namespace

class PcxPlacing : public ::testing::TestWithParam<Placing> {};

TEST_P(PcxPlacing, TheCoveredCellsTilesTakeThePictureAndNoOthers) {
    const Placing& p = GetParam();
    const auto fixture = testsupport::pcxfixture(PcxEncoder::pillow, 320, 200, 5);
    ScenarioOptions options;
    options.workdir = fixture.workdir;
    if (p.tilesize == 8) options.args = {"/8"};
    const Scenario run =
        runscenario(points::dismiss + testsupport::importoffered() + selectandplace(p) +
                        testsupport::leaveandsave() + points::park,
                    options);
    ASSERT_EQ(run.message, "save completed");

    const auto saved = testsupport::saveddocument(run.workdir + "/tiles.dat");
    ASSERT_EQ(saved.tilewidth, p.tilesize);
    std::vector<bool> cut(256, false);
    for (const Cut& c : p.cuts) {
        cut[c.tile] = true;
        for (int y = 0; y < p.tilesize; ++y)
            for (int x = 0; x < p.tilesize; ++x)
                ASSERT_EQ(
                    saved.tiles[c.tile][y * p.tilesize + x],
                    fixture.index(p.left + c.dx * p.tilesize + x, p.top + c.dy * p.tilesize + y))
                    << "tile " << c.tile << " pixel (" << x << ", " << y << ")";
    }
    for (int t = 0; t < 256; ++t) {
        if (cut[t]) continue;
        EXPECT_EQ(saved.tiles[t], std::vector<std::uint8_t>(p.tilesize * p.tilesize, 0))
            << "tile " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothTileSizes, PcxPlacing,
    ::testing::Values(
        Placing{"TwoByTwoWithSixteenPixelTiles",
                16,
                37,
                21,
                2,
                2,
                1,
                1,
                {{9, 0, 0}, {10, 1, 0}, {17, 0, 1}, {18, 1, 1}}},
        Placing{"TwoByTwoWithEightPixelTiles",
                8,
                37,
                21,
                2,
                2,
                1,
                1,
                {{17, 0, 0}, {18, 1, 0}, {33, 0, 1}, {34, 1, 1}}},
        // The second strip of the page starts with tile 96.
        Placing{"AcrossTheFirstStrip", 16, 100, 90, 2, 1, 7, 0, {{7, 0, 0}, {96, 1, 0}}},
        // Only the page's last column is covered; nothing is written for
        // the columns past the edge.
        Placing{"ThreeWideOnTheLastColumn", 16, 50, 60, 3, 1, 19, 0, {{195, 0, 0}}},
        Placing{"ThreeHighOnTheLastRow", 8, 50, 60, 1, 3, 5, 11, {{181, 0, 0}}},
        // Past tile 255 the numbering starts again at 0.
        Placing{"TheWrappedCellWritesTileZero", 16, 200, 150, 1, 1, 16, 8, {{0, 0, 0}}}),
    testsupport::casename<Placing>);

TEST(PcxPlacing, ThePlacedTilesShowInTheTileEditor) {
    const auto fixture = testsupport::pcxfixture(PcxEncoder::imagemagick, 160, 120, 9);
    ScenarioOptions options;
    options.workdir = fixture.workdir;
    // Tile 9 is the Tile Selection's cell (1, 1) in bank 0.
    const Scenario run =
        runscenario(points::dismiss + testsupport::importoffered() + "drag left 40 30 56 46\n" +
                        points::click("right", points::at(24, 24)) + "key Esc\n" + points::park,
                    options);
    const int tilex = 152; // the tile's image in the cell, on a 4-pixel boundary
    const int tiley = points::SEL_Y + 20 + 1;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(run.pixel(tilex + x, tiley + y), fixture.index(40 + x, 30 + y))
                << "(" << x << ", " << y << ")";
}
