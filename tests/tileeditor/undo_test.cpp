// One level of undo by exchange: Undo takes the last edit back, Undo again
// puts it back, for a tile, the cluster's tiles and the cluster's layout.
#include "document/document.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/state.h"
#include "ui/texts.h"

#include <gtest/gtest.h>

#include <vector>

using testsupport::runscenario;
using testsupport::Scenario;

namespace {

// Valid for 16-pixel tiles, with 16 pixels to a row. It reads the document, while a Scenario's
// pixel() reads the screen.
int pixel(int tile, int x, int y) {
    return document.tileset[tile][y * 16 + x];
}

// How many pixels of the tile are not 0.
int painted(int tile) {
    int n = 0;
    for (int i = 0; i < 256; ++i)
        n += document.tileset[tile][i] != 0;
    return n;
}

// The cluster is indexed by column, then row, so this reads downwards; it takes four rows whatever
// the cluster's height.
std::vector<int> clustercolumn(int c) {
    return {document.cluster[c][0], document.cluster[c][1], document.cluster[c][2],
            document.cluster[c][3]};
}

// Column 0 of the cluster holds tiles 3, 7, 3, 9 (it starts as 1, 7, 13, 19).
const std::string tiles3739 = points::click("left", points::selcell(3, 0)) +
                              points::click("right", points::clustercell(0, 0)) +
                              points::click("right", points::clustercell(0, 2)) +
                              points::click("left", points::selcell(1, 1)) +
                              points::click("right", points::clustercell(0, 3));
// In zoom mode, a line down pixel column 2 of the cluster's first column.
const std::string strokedown =
    "key l\nkey z\ndrag right " + points::zoomcell(2, 0) + " " + points::zoomcell(2, 63) + "\n";

} // namespace

TEST(Undo, TakesADotBack) {
    const Scenario once =
        runscenario(points::dismiss + points::dot(6, 6) + "key u\n" + points::park);
    EXPECT_EQ(pixel(1, 6, 6), 0);
    // The Edit Tile draws each pixel 4 x 4 from x = 124, so (6, 6) has its middle at (150, 26);
    // the Cluster draws it once, from (4, 1), at (10, 7).
    EXPECT_EQ(once.pixel(124 + 6 * 4 + 2, 6 * 4 + 2), 0) << "the Edit Tile shows it";
    EXPECT_EQ(once.pixel(4 + 6, 1 + 6), 0) << "and the Cluster";
    EXPECT_EQ(once.message, standingprompt) << "Undo shows no message";
}

TEST(Undo, AFullClusterOfSmallTilesIsSavedAndRestoredWhole) {
    // 12 x 8 cells of the distinct tiles 1 to 96; in zoom mode colour 0
    // becomes 40 in all of them, and one Undo brings every one back.
    testsupport::ScenarioOptions options;
    options.args = {"/8"};
    // The drag moves the Cluster's corner by 64 and 32 screen pixels, which is 8 columns and 4
    // rows of 8-pixel tiles: 4 x 4 becomes 12 x 8.
    const std::string enlarge = "drag left 37 34 101 66\n";
    const std::string replace = "key z\n" + points::click("left", points::colourcell(0)) +
                                points::click("right", points::colourcell(40));
    runscenario(points::dismiss + enlarge + replace + "key u\n" + points::park, options);
    // Asserted because in a smaller cluster the edit would miss some of the 96 tiles, and those
    // would pass the loop untouched.
    ASSERT_EQ(document.clustercols, 12);
    ASSERT_EQ(document.clusterrows, 8);
    for (int t = 1; t <= 96; ++t) {
        int changed = 0;
        for (int i = 0; i < 64; ++i)
            changed += document.tileset[t][i] != 0;
        EXPECT_EQ(changed, 0) << "tile " << t;
    }
}

TEST(Undo, TwiceRestoresTheEdit) {
    const Scenario twice = runscenario(points::dismiss + points::dot(6, 6) + "key u\n" +
                                       points::click("left", points::mainitem(1)) + points::park);
    EXPECT_EQ(pixel(1, 6, 6), 15);
    EXPECT_EQ(twice.pixel(124 + 6 * 4 + 2, 6 * 4 + 2), 15);
}

// The line is 64 pixels long, 16 for each of the four cells. Tile 3 is crossed twice, at rows 0 to
// 15 and 32 to 47, but on the same 16 pixels, so it counts 16 and not 32.
TEST(Undo, AZoomLineAcrossTiles3739PaintsEachOfThem) {
    runscenario(points::dismiss + tiles3739 + strokedown + points::park);
    ASSERT_EQ(clustercolumn(0), (std::vector<int>{3, 7, 3, 9}));
    EXPECT_EQ(painted(3), 16) << "both copies of tile 3 were painted, rows 0 to 15";
    EXPECT_EQ(painted(7), 16);
    EXPECT_EQ(painted(9), 16);
}

// Tile 3 is the hard case: if it were saved again when the line reached its second cell, the undo
// would bring back pixels already painted.
TEST(Undo, OneUndoRestoresTiles3And7And9) {
    runscenario(points::dismiss + tiles3739 + strokedown + "key u\n" + points::park);
    EXPECT_EQ(painted(3), 0);
    EXPECT_EQ(painted(7), 0);
    EXPECT_EQ(painted(9), 0);
    EXPECT_EQ(clustercolumn(0), (std::vector<int>{3, 7, 3, 9}));
}

TEST(Undo, AfterAZoomUndoUndoAgainPaintsTheTilesAgain) {
    runscenario(points::dismiss + tiles3739 + strokedown + "key u\nkey u\n" + points::park);
    EXPECT_EQ(painted(3), 16);
    EXPECT_EQ(painted(7), 16);
    EXPECT_EQ(painted(9), 16);
}

// The record still holds the tile as it was before the dot at (1, 1), so the exchange takes back
// the dot and the digit's pixel together.
TEST(Undo, DigitKeysMakeNoRecordSoUndoAlsoTakesTheirPixelBack) {
    runscenario(points::dismiss + points::dot(1, 1) + "move " + points::edit(2, 2) +
                "\nkey 3\nkey u\n" + points::park);
    EXPECT_EQ(pixel(1, 1, 1), 0);
    EXPECT_EQ(pixel(1, 2, 2), 0);
}

TEST(Undo, APlacedClusterTileIsTakenBackWithoutTouchingPixels) {
    // Tile 12 is in bank 1's cell (4, 1); it goes into Cluster cell (2, 1).
    const std::string place = points::dot(0, 0) + points::click("left", points::selcell(4, 1)) +
                              points::click("right", points::clustercell(2, 1));
    runscenario(points::dismiss + place + "key u\n" + points::park);
    // A row starts 6 tiles after the one above, so cell (2, 1) held 1 + 2 + 6 = 9. The dot belongs
    // to the edit before and stays.
    EXPECT_EQ(document.cluster[2][1], 9);
    EXPECT_EQ(pixel(1, 0, 0), 15);
}

TEST(Undo, APlacedClusterTileComesBackWithUndoAgain) {
    const std::string place = points::click("left", points::selcell(4, 1)) +
                              points::click("right", points::clustercell(2, 1));
    runscenario(points::dismiss + place + "key u\nkey u\n" + points::park);
    EXPECT_EQ(document.cluster[2][1], 12);
}

// The drag goes 32 pixels to the right, two columns of 16, and leaves the height as it is.
TEST(Undo, AnEnlargedClusterGoesBackToItsSizeAndTiles) {
    const Scenario run =
        runscenario(points::dismiss + "drag left 69 66 101 66\nkey u\n" + points::park);
    EXPECT_EQ(document.clustercols, 4);
    EXPECT_EQ(document.clusterrows, 4);
    EXPECT_EQ(clustercolumn(3), (std::vector<int>{4, 10, 16, 22}));
    EXPECT_EQ(run.pixel(68, 66), 12) << "the Cluster Sizer is back at the 4 x 4 corner";
}

TEST(Undo, AnUndoneEnlargementComesBackWithTheTilesItHadUncovered) {
    runscenario(points::dismiss + "drag left 69 66 101 66\nkey u\nkey u\n" + points::park);
    EXPECT_EQ(document.clustercols, 6);
    EXPECT_EQ(clustercolumn(4), (std::vector<int>{5, 11, 17, 23}));
    EXPECT_EQ(clustercolumn(5), (std::vector<int>{6, 12, 18, 24}));
}

// The right click copies the current tile 1, with its dot, onto tile 30; the undo gives 30 its
// blank pixels back and leaves the tile it changed as the current one, while the source keeps its
// dot.
TEST(Undo, ACopyOverTile30IsTakenBackAndTile30BecomesCurrent) {
    runscenario(points::dismiss + points::dot(3, 3) +
                points::click("right", points::selcell(6, 3)) + "key u\n" + points::park);
    EXPECT_EQ(painted(30), 0);
    EXPECT_EQ(document.curtile, 30);
    EXPECT_EQ(pixel(1, 3, 3), 15);
}
