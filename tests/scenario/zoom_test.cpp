// Zoom mode: the Zoomed Cluster in place of the Edit Tile and the Tile
// Selection, and painting across the tiles of the cluster.
#include "document/document.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/state.h"

#include <gtest/gtest.h>

#include <string>

using testsupport::runscenario;
using testsupport::Scenario;

namespace {

int tilepixel(int tile, int x, int y) {
    return document.tileset[tile][y * 16 + x];
}

int zoomview(const Scenario& run, int zx, int zy) {
    return run.pixel(points::ZOOM_X + zx * 2, points::ZOOM_Y + zy * 2);
}

} // namespace

TEST(Zoom, ZKeySwapsTheEditTileAndTileSelectionForTheZoomedCluster) {
    const Scenario run = runscenario(points::dismiss + "key z\n" + points::park);
    EXPECT_EQ(tileeditor.zoommode, 1);
    EXPECT_EQ(run.message, "Zoom mode");
    EXPECT_EQ(run.pixel(123, 54), 15) << "Zoomed Cluster border";
    EXPECT_EQ(run.pixel(123 + 129, 54 + 129), 15) << "4 x 4 tiles of 32 x 32 pixels";
    EXPECT_EQ(run.pixel(123, 42), 15) << "Draw Mode box above it";
    EXPECT_EQ(run.pixel(126, 85), 0) << "no Tile Selection";
    EXPECT_TRUE(run.filled(124, 0, 188, 41, 0)) << "no Edit Tile";
}

TEST(Zoom, ZAgainRestoresTheNormalArrangementAndUpperCaseZDoesNothing) {
    const Scenario run = runscenario(points::dismiss + "key z\nkey Z\nkey z\n" + points::park);
    EXPECT_EQ(tileeditor.zoommode, 0);
    EXPECT_EQ(run.message, "Leaving zoom mode");
    EXPECT_EQ(run.pixel(124, 0), 15);
    EXPECT_EQ(run.pixel(126, 85), 15);
    EXPECT_EQ(run.pixel(124, 67), 15) << "Draw Mode box back under the Edit Tile";
    EXPECT_EQ(run.pixel(123, 54 + 129), 0) << "Zoomed Cluster gone";
}

TEST(Zoom, DotsDragAcrossTwoTilesPaintsBothAndSelectsThePressedTile) {
    // Through every cell from 13 to 18 on row 3: tile 1's last three, tile 2's first three.
    std::string script =
        points::dismiss + "key z\nmove " + points::zoomcell(13, 3) + "\npress right\n";
    for (int zx = 14; zx <= 18; ++zx)
        script += "move " + points::zoomcell(zx, 3) + "\n";
    const Scenario run = runscenario(script + "release right\n" + points::park);
    for (int x = 13; x < 16; ++x)
        EXPECT_EQ(tilepixel(1, x, 3), 15) << "tile 1, x " << x;
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(tilepixel(2, x, 3), 15) << "tile 2, x " << x;
    EXPECT_EQ(zoomview(run, 14, 3), 15);
    EXPECT_EQ(zoomview(run, 17, 3), 15);
    EXPECT_EQ(run.pixel(points::CLUSTER_X + 16 + 1, points::CLUSTER_Y + 3), 15)
        << "Cluster cell of tile 2";
    EXPECT_EQ(document.curtile, 1);
    EXPECT_EQ(run.message, "tile type 1");
}

TEST(Zoom, ALineAcrossThreeTilesChangesEachOfThem) {
    runscenario(points::dismiss + "key z\nkey l\ndrag right " + points::zoomcell(10, 20) + " " +
                points::zoomcell(40, 20) + "\n" + points::park);
    // Cluster row 1 holds tiles 7, 8, 9; zoomed row 20 is their row 4.
    for (int x = 10; x < 16; ++x)
        EXPECT_EQ(tilepixel(7, x, 4), 15) << x;
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(tilepixel(8, x, 4), 15) << x;
    for (int x = 0; x <= 8; ++x)
        EXPECT_EQ(tilepixel(9, x, 4), 15) << x;
    EXPECT_EQ(tilepixel(9, 9, 4), 0);
    EXPECT_EQ(document.curtile, 7);
}

TEST(Zoom, OneUndoTakesBackALineAcrossTiles) {
    runscenario(points::dismiss + "key z\nkey l\ndrag right " + points::zoomcell(10, 20) + " " +
                points::zoomcell(40, 20) + "\nkey u\n" + points::park);
    for (int tile : {7, 8, 9})
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(tilepixel(tile, x, 4), 0) << tile << ", " << x;
}

TEST(Zoom, APixelDrawnOnOneCopyOfATileShowsOnEveryCopy) {
    // Tile 1 goes into Cluster cell (1, 0) too; then a dot on the first copy.
    const Scenario run = runscenario(points::dismiss + "click right 24 4\nkey z\nclick right " +
                                     points::zoomcell(5, 6) + "\n" + points::park);
    EXPECT_EQ(document.cluster[1][0], 1);
    EXPECT_EQ(tilepixel(1, 5, 6), 15);
    EXPECT_EQ(zoomview(run, 5, 6), 15);
    EXPECT_EQ(zoomview(run, 16 + 5, 6), 15) << "the second copy";
}

TEST(Zoom, ALeftDragCopiesAcrossTilesAndPasteWritesThemBack) {
    // A dot at zoomed (15, 0) (tile 1) and (16, 0) (tile 2); copy both, paste at (30, 40).
    runscenario(points::dismiss + "key z\nclick right " + points::zoomcell(15, 0) +
                "\nclick right " + points::zoomcell(16, 0) + "\ndrag left " +
                points::zoomcell(15, 0) + " " + points::zoomcell(16, 1) + "\nclick right " +
                points::zoomcell(30, 40) + "\n" + points::park);
    EXPECT_EQ(tileeditor.clusterpaste.width, 2);
    EXPECT_EQ(tileeditor.clusterpaste.height, 2);
    EXPECT_EQ(tileeditor.drawmode, DM_PASTE);
    // Zoomed (30, 40) and (31, 40) lie in cluster cell (1, 2), tile 14, at x 14 and 15, row 8.
    EXPECT_EQ(tilepixel(14, 14, 8), 15);
    EXPECT_EQ(tilepixel(14, 15, 8), 15);
    EXPECT_EQ(tilepixel(14, 14, 9), 0);
}

TEST(Zoom, MoreInZoomModeLeavesZoomMode) {
    const Scenario run = runscenario(points::dismiss + "key z\nkey m\n" + points::park);
    EXPECT_EQ(tileeditor.zoommode, 0);
    EXPECT_EQ(run.message, "tile bank 2 (of 8)");
    EXPECT_EQ(run.pixel(126, 85), 15);
}

TEST(Zoom, AnUndoUnderThePasteBoxLeavesNoStrayFrame) {
    // Tile 0, outside the cluster, is current; the cluster shrinks to 2 x 2;
    // a copy leaves the pointer and its 16 x 16 paste box on the Zoomed
    // Cluster; Undo gives the 4 x 4 cluster back; then the pointer goes.
    const Scenario run =
        runscenario(points::dismiss + "click left 130 90\ndrag left 69 66 38 34\nkey z\n" +
                    "drag left 140 70 170 100\nkey u\n" + points::park);
    ASSERT_EQ(document.clustercols, 4);
    for (int zy = 0; zy < 64; ++zy)
        for (int zx = 0; zx < 64; ++zx)
            ASSERT_EQ(zoomview(run, zx, zy), 0) << zx << ", " << zy;
}

TEST(Zoom, AnUndoThatShrinksTheClusterTakesThePasteBoxOffFirst) {
    // The cluster goes from 2 x 2 back to 4 x 4 and is put back to 2 x 2 by
    // Undo, while a 6 x 6 paste box lies on the part of the Zoomed Cluster
    // that the smaller cluster no longer covers.
    const Scenario run =
        runscenario(points::dismiss + "drag left 69 66 38 34\ndrag left 37 34 69 66\nkey z\n" +
                    "drag left " + points::zoomcell(10, 10) + " " + points::zoomcell(15, 15) +
                    "\nmove " + points::zoomcell(50, 50) + "\nwait 1\nkey u\n" + points::park);
    ASSERT_EQ(document.clustercols, 2);
    ASSERT_EQ(document.clusterrows, 2);
    // Right of and below the 2 x 2 Zoomed Cluster and its border.
    EXPECT_EQ(run.count(189, 54, 252, 183, 0), 64 * 130);
    EXPECT_EQ(run.count(123, 120, 188, 183, 0), 66 * 64);
}
