// Building the cluster from the Tile Selection, placing tiles in it and
// resizing it with the Cluster Sizer.
#include "document/document.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/state.h"

#include <gtest/gtest.h>

using testsupport::runscenario;
using testsupport::Scenario;

TEST(ClusterBuilding, ADragOverThreeByTwoCellsOfBankTwoMakesThoseTilesTheCluster) {
    const Scenario run = runscenario(points::dismiss + "key m\ndrag left " + points::selcell(0, 0) +
                                     " " + points::selcell(2, 1) + "\n" + points::park);
    ASSERT_EQ(document.clustercols, 3);
    ASSERT_EQ(document.clusterrows, 2);
    // Written row by row, while document.cluster takes the column first, hence the swapped indices
    // below. Bank 2 starts at tile 32 with eight tiles a row, so cell (2, 1) is 32 + 1 * 8 + 2 =
    // 42.
    const int expected[2][3] = {{32, 33, 34}, {40, 41, 42}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(document.cluster[c][r], expected[r][c]);
    EXPECT_EQ(document.curtile, 1);
    // The Sizer moved to the new lower right corner; the old place is clear.
    // (The Cluster's border, drawn last, takes the Sizer's top left pixel.)
    EXPECT_TRUE(run.filled(4 + 48 + 1, 1 + 32, 4 + 48 + 3, 1 + 32 + 3, 12));
    EXPECT_TRUE(run.filled(4 + 48, 1 + 32 + 1, 4 + 48 + 3, 1 + 32 + 3, 12));
    EXPECT_TRUE(run.filled(68, 65, 71, 68, 0));
    EXPECT_EQ(run.pixel(3 + 49, 0), 15) << "border around 48 x 32 pixels";
    EXPECT_EQ(run.pixel(3 + 20, 0 + 33), 15);
}

TEST(ClusterBuilding, ADragStopsAtTheLargestClusterAndTheBankEdge) {
    // From cell (1, 0) to far beyond the bottom right: 6 columns fit (1..6), 4 rows.
    runscenario(points::dismiss + "drag left " + points::selcell(1, 0) + " 318 190\n" +
                points::park);
    EXPECT_EQ(document.clustercols, 6);
    EXPECT_EQ(document.clusterrows, 4);
    EXPECT_EQ(document.cluster[0][0], 1);
    // Seven columns of the bank lie from the pressed cell rightwards, but a cluster is at most six
    // wide, so its last cell is column 6 of row 3: 3 * 8 + 6 = 30.
    EXPECT_EQ(document.cluster[5][3], 30);
}

TEST(ClusterBuilding, ADragCannotGoLeftOfOrAboveThePressPoint) {
    runscenario(points::dismiss + "drag left " + points::selcell(4, 2) + " 130 88\n" +
                points::park);
    // The region cannot shrink below the pressed cell, so the drag counts as a click there: it
    // selects tile 2 * 8 + 4 = 20 and leaves the 4 x 4 cluster alone.
    EXPECT_EQ(document.clustercols * document.clusterrows, 16) << "a click: the cluster stays";
    EXPECT_EQ(document.curtile, 20);
}

TEST(TileSelection, AClickSelectsTheTileAndMovesTheWhiteFrame) {
    const Scenario run =
        runscenario(points::dismiss + "click left " + points::selcell(3, 0) + "\n" + points::park);
    EXPECT_EQ(document.curtile, 3);
    EXPECT_EQ(run.message, "tile type 3");
    EXPECT_EQ(run.pixel(points::SEL_X + 3 * 24, points::SEL_Y), 15);
    EXPECT_EQ(run.pixel(points::SEL_X + 1 * 24, points::SEL_Y), 7)
        << "tile 1 no longer framed in white";
}

TEST(TileSelection, AClickOnACellsLastPixelsSelectsThatCellsTile) {
    // The bottom right pixel of cell (0, 0) is (150, 105).
    runscenario(points::dismiss + "click left 150 105\n" + points::park);
    // Cells are 24 x 20 pixels from (127, 86), so x 151 would already be tile 1 and y 106 tile 8.
    EXPECT_EQ(document.curtile, 0);
    EXPECT_EQ(document.clustercols, 4) << "no cluster was built";
    EXPECT_EQ(document.clusterrows, 4);
}

TEST(TileSelection, ARightPressCopiesTheCurrentTileOverAnotherAndSelectsIt) {
    const Scenario run =
        runscenario(points::dismiss + "click right " + points::edit(0, 0) + "\nclick right " +
                    points::selcell(0, 1) + "\n" + points::park);
    EXPECT_EQ(document.curtile, 8);
    EXPECT_EQ(document.tileset[8][0], 15);
    EXPECT_EQ(run.message, "tile type 8");
    EXPECT_EQ(run.pixel(128, 86 + 20 + 1), 15) << "tile 8's image in its cell";
    // The starting cluster cells checked in these tests hold tile 1 + column + 6 * row. Cell (1,
    // 1) gives 1 + 1 + 6 = 8, so its first pixel, (20, 17), must show the copied dot.
    EXPECT_EQ(run.pixel(4 + 16 * 1, 1 + 16 * 1), 15) << "Cluster cell (1, 1) holds tile 8";
}

// Seven More steps take bank index 1 round to index 0, where tile 1 gets a dot at (0, 0); one more
// returns to bank 2 for the copy over tile 40. After the undo, tile 40 must have its own dot at
// index 9 * 16 + 9 = 153 and not the copied one at index 0.
TEST(TileSelection, UndoBringsBackTheTileThatACopyOverwrote) {
    // Tile 40 (bank 2, cell (0, 1)) gets a dot of its own first.
    runscenario(points::dismiss + "key m\nclick left " + points::selcell(0, 1) + "\nclick right " +
                points::edit(9, 9) + "\nkey m\nkey m\nkey m\nkey m\nkey m\nkey m\nkey m\n" +
                "click left " + points::selcell(1, 0) + "\nclick right " + points::edit(0, 0) +
                "\nkey m\n" + "click right " + points::selcell(0, 1) + "\nkey u\n" + points::park);
    EXPECT_EQ(document.curtile, 40);
    EXPECT_EQ(document.tileset[40][9 * 16 + 9], 15);
    EXPECT_EQ(document.tileset[40][0], 0);
}

TEST(Cluster, ALeftPressSelectsTheCellsTileAndARightPressPlacesTheCurrentTile) {
    runscenario(points::dismiss + "click left 40 40\nclick right 10 60\n" + points::park);
    // (40 - 4) / 16 and (40 - 1) / 16 both give 2, and that cell starts with tile 1 + 2 + 6 * 2 =
    // 15. In the same way (10, 60) falls in column 0, row 3.
    EXPECT_EQ(document.curtile, 15) << "cell (2, 2)";
    EXPECT_EQ(document.cluster[0][3], 15) << "cell (0, 3) now holds it";
    EXPECT_EQ(document.modified, 0) << "the cluster is not part of the file";
}

TEST(ClusterSizer, DraggingLeftAndUpGivesOneByOne) {
    Scenario run = runscenario(points::dismiss + "drag left 69 66 0 0\n" + points::park);
    EXPECT_EQ(document.clustercols, 1);
    EXPECT_EQ(document.clusterrows, 1);
    // With one 16-pixel cell the Sizer starts at (20, 17); row 17 is left out because the border
    // takes a pixel of it.
    EXPECT_TRUE(run.filled(20, 18, 23, 20, 12));
    EXPECT_TRUE(run.filled(24, 1, 67, 64, 0)) << "the old cells are cleared";
}

TEST(ClusterSizer, DraggingFarRightAndDownGivesTheLargestCluster) {
    const Scenario run = runscenario(points::dismiss + "drag left 69 66 319 199\n" + points::park);
    EXPECT_EQ(document.clustercols, 6);
    EXPECT_EQ(document.clusterrows, 4);
    EXPECT_TRUE(run.filled(100, 66, 103, 68, 12));
    EXPECT_EQ(run.pixel(100, 0), 15) << "the border's right edge";
}

TEST(ClusterSizer, ShrinkingAndGrowingBackKeepsTheOuterCells) {
    // The first drag leaves 2 x 2 cells and the Sizer at (36, 33), where the second press at (37,
    // 34) must hit it. Cells (3, 3) and (3, 0) lie outside the small cluster, so they come back as
    // 22 and 4 only if shrinking does not clear them.
    runscenario(points::dismiss + "drag left 69 66 38 34\ndrag left 37 34 69 66\n" + points::park);
    EXPECT_EQ(document.clustercols, 4);
    EXPECT_EQ(document.clusterrows, 4);
    EXPECT_EQ(document.cluster[3][3], 22);
    EXPECT_EQ(document.cluster[3][0], 4);
}
