// The map editor as a user works it: the cluster placed as the buffer,
// selecting with the left button, placing and painting with the right; the
// edits checked in the data file saved afterwards.
#include "document/document.h"
#include "hueeditor/screen.h"
#include "hueeditor/state.h"
#include "input/input.h"
#include "input/state.h"
#include "mapeditor/screen.h"
#include "mapeditor/state.h"
#include "scenario/mapscreen.h"
#include "support/pointtext.h"
#include "tileeditor/screen.h"
#include "tileeditor/state.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

using mapfiles::Map;
using mapfiles::pattern;
using mapfiles::savedmap;
using mapscreen::Tiles;
using testsupport::runscenario;
using testsupport::Scenario;

namespace {

int zero(int, int) {
    return 0;
}

// The cells that differ between two maps of one size, as "(c, r)" text.
std::string differences(const Map& a, const Map& b) {
    std::string out;
    for (int r = 0; r < a.rows; ++r)
        for (int c = 0; c < a.cols; ++c)
            if (a.at(c, r) != b.at(c, r)) out += testsupport::pointtext(c, r) + " ";
    return out;
}

Map patternmap(int cols, int rows) {
    Map map;
    map.cols = cols;
    map.rows = rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            map.cells.push_back(static_cast<std::uint8_t>(pattern(c, r)));
    return map;
}

} // namespace

class MapEditing : public ::testing::TestWithParam<int> {
  protected:
    Tiles tiles{GetParam()};
};

TEST_P(MapEditing, TheClusterBecomesTheBufferAndARightPressPlacesIt) {
    // The start-up cluster: 4 x 4 cells holding 1 + column + row x the widest cluster.
    const Scenario run = runscenario(mapscreen::enter + "click right " + tiles.cell(2, 1) + "\n" +
                                         mapscreen::save() + "key p\nwait 1\n" + mapscreen::park,
                                     mapscreen::withmap(tiles, 50, 30, zero));
    const Map saved = savedmap(mapscreen::savedfile(run));
    ASSERT_EQ(saved.cols, 50);
    for (int r = 0; r < 30; ++r) {
        for (int c = 0; c < 50; ++c) {
            const bool placed = c >= 2 && c < 6 && r >= 1 && r < 5;
            const int want = placed ? 1 + (c - 2) + (r - 1) * tiles.clustermaxcols() : 0;
            ASSERT_EQ(saved.at(c, r), want) << c << ", " << r;
        }
    }
    // Back in the map editor: each tile is filled with its own number.
    for (int r = 0; r < tiles.viewrows(); ++r)
        for (int c = 0; c < tiles.viewcols(); ++c)
            ASSERT_EQ(run.pixel(tiles.x(c), tiles.y(r)), saved.at(c, r)) << c << ", " << r;
    EXPECT_EQ(run.message, "Top left = (0, 0)");
}

TEST_P(MapEditing, ALeftClickTakesTheTileAndARightDragPaintsIt) {
    const int tile = pattern(3, 2);
    const Scenario run =
        runscenario(mapscreen::enter + "click left " + tiles.cell(3, 2) + "\ndrag right " +
                        tiles.cell(5, 4) + " " + tiles.cell(9, 4) + "\n" + mapscreen::save(),
                    mapscreen::withmap(tiles, 60, 40));
    EXPECT_EQ(document.curtile, tile);
    Map want = patternmap(60, 40);
    for (int c = 5; c <= 9; ++c)
        want.cells[static_cast<std::size_t>(4 * 60 + c)] = static_cast<std::uint8_t>(tile);
    const Map saved = savedmap(mapscreen::savedfile(run));
    ASSERT_EQ(saved.cols, 60);
    EXPECT_EQ(differences(saved, want), "");
}

TEST_P(MapEditing, ADragUpAndLeftSelectsTheSameBlockAsADragDownAndRight) {
    // Down and right, placed at (10, 6); then up and left over the same block.
    const Scenario run =
        runscenario(mapscreen::enter + "drag left " + tiles.cell(2, 1) + " " + tiles.cell(5, 3) +
                        "\nclick right " + tiles.cell(10, 6) + "\ndrag left " + tiles.cell(5, 3) +
                        " " + tiles.cell(2, 1) + "\n",
                    mapscreen::withmap(tiles, 60, 40));
    EXPECT_EQ(mapeditor.bufcols, 4);
    EXPECT_EQ(mapeditor.bufrows, 3);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(mapeditor.mapbuffer[j * 4 + i], pattern(2 + i, 1 + j)) << i << ", " << j;
            EXPECT_EQ(document.mapblock[(6 + j) * 60 + 10 + i], pattern(2 + i, 1 + j))
                << i << ", " << j;
        }
    EXPECT_EQ(input.pointerx, tiles.x(2)) << "the pointer on the block's top-left cell";
    EXPECT_EQ(input.pointery, tiles.y(1));
    EXPECT_EQ(run.message, "cursor = (2, 1)");
}

TEST_P(MapEditing, ABlockPlacedOnTheLastColumnWritesOnlyThatColumn) {
    // A map as wide as the view: its last column is the view's last.
    const int last = tiles.viewcols() - 1;
    const Scenario run =
        runscenario(mapscreen::enter + "drag left " + tiles.cell(0, 0) + " " + tiles.cell(2, 2) +
                        "\nclick right " + tiles.cell(last, 4) + "\n" + mapscreen::save(),
                    mapscreen::withmap(tiles, tiles.viewcols(), 30));
    Map want = patternmap(tiles.viewcols(), 30);
    for (int j = 0; j < 3; ++j)
        want.cells[static_cast<std::size_t>((4 + j) * tiles.viewcols() + last)] =
            static_cast<std::uint8_t>(pattern(0, j));
    const Map saved = savedmap(mapscreen::savedfile(run));
    ASSERT_EQ(saved.cols, tiles.viewcols());
    EXPECT_EQ(differences(saved, want), "");
}

TEST_P(MapEditing, ABlockPlacedNearTheViewsEdgeReachesCellsBeyondIt) {
    const int last = tiles.viewcols() - 1;
    const Scenario run =
        runscenario(mapscreen::enter + "drag left " + tiles.cell(0, 0) + " " + tiles.cell(2, 0) +
                        "\nclick right " + tiles.cell(last, 0) + "\n",
                    mapscreen::withmap(tiles, 60, 40));
    EXPECT_EQ(document.mapblock[last], pattern(0, 0));
    EXPECT_EQ(document.mapblock[last + 1], pattern(1, 0));
    EXPECT_EQ(document.mapblock[last + 2], pattern(2, 0));
    EXPECT_EQ(document.mapblock[last + 3], pattern(last + 3, 0));
    EXPECT_EQ(document.modified, 1);
}

TEST_P(MapEditing, LeavingGivesTheClusterTheBuffersTopLeftCells) {
    // A 10 x 5 selection; the cluster takes at most the widest and tallest cluster of it.
    const Scenario run = runscenario(mapscreen::enter + "drag left " + tiles.cell(1, 2) + " " +
                                         tiles.cell(10, 6) + "\nkey t\nwait 1\n" + points::park,
                                     mapscreen::withmap(tiles, 60, 40));
    const int cols = std::min(10, tiles.clustermaxcols());
    const int rows = std::min(5, tiles.clustermaxrows());
    ASSERT_EQ(document.clustercols, cols);
    ASSERT_EQ(document.clusterrows, rows);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            EXPECT_EQ(document.cluster[i][j], pattern(1 + i, 2 + j)) << i << ", " << j;
    EXPECT_EQ(ui.curscreen, tileeditor.tileeditorscreen.curscreenvalue);
    // The Cluster shows them: its first cell from (4, 1).
    EXPECT_EQ(run.pixel(points::CLUSTER_X + 1, points::CLUSTER_Y + 1), pattern(1, 2));
    EXPECT_EQ(run.pixel(points::CLUSTER_X + (cols - 1) * tiles.size + tiles.size / 2,
                        points::CLUSTER_Y + (rows - 1) * tiles.size + tiles.size / 2),
              pattern(cols, rows + 1))
        << "and its last";
    EXPECT_EQ(mapeditor.bufcols, 10) << "the buffer keeps its size for the next visit";
}

TEST_P(MapEditing, CellsOutsideAMapSmallerThanTheViewShowTileZeroAndTakeNothing) {
    // A 5 x 3 map: a paint just right of it must not reach row 1, a block
    // placed below it writes nothing.
    const Scenario run = runscenario(
        mapscreen::enter + "click left " + tiles.cell(1, 1) + "\nclick right " + tiles.cell(5, 0) +
            "\ndrag left " + tiles.cell(0, 0) + " " + tiles.cell(1, 1) + "\nclick right " +
            tiles.cell(2, 3) + "\n" + mapscreen::park,
        mapscreen::withmap(tiles, 5, 3));
    ASSERT_EQ(document.mapcols, 5);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(document.mapblock[r * 5 + c], pattern(c, r)) << c << ", " << r;
    EXPECT_EQ(document.modified, 1)
        << "a right press on the Map is a change, even one that writes nothing";
    EXPECT_EQ(run.pixel(tiles.x(5), tiles.y(0)), 0) << "beyond the right edge";
    EXPECT_EQ(run.pixel(tiles.x(2), tiles.y(3)), 0) << "below the bottom edge";
    EXPECT_EQ(run.pixel(tiles.x(4), tiles.y(2)), pattern(4, 2));
}

TEST_P(MapEditing, HomeTakesTheViewBackToTheTopLeft) {
    // Seven passes on the right edge move the view 5 cells; Home shows no message.
    const Scenario run = runscenario(mapscreen::enter + "move 319 80\nwait 6\nmove 150 80\nkey m\n",
                                     mapscreen::withmap(tiles, 100, 60));
    EXPECT_EQ(mapeditor.mapx, 0);
    EXPECT_EQ(mapeditor.mapy, 0);
    EXPECT_EQ(run.message, "press F1 for Help") << "the key took the message away, Home shows none";
    EXPECT_EQ(run.pixel(tiles.x(1), tiles.y(1)), pattern(1, 1));
}

TEST_P(MapEditing, TheHomeItemTakesTheViewBackToo) {
    // Home is the menu's fourth item, 48 pixels wide each.
    const Scenario run = runscenario(
        mapscreen::enter + "move 319 80\nwait 6\nclick left 170 182\n" + mapscreen::park,
        mapscreen::withmap(tiles, 100, 60));
    EXPECT_EQ(mapeditor.mapx, 0);
    EXPECT_EQ(run.pixel(tiles.x(1), tiles.y(1)), pattern(1, 1));
}

TEST_P(MapEditing, BackFromTheHueEditorTheBufferIsKept) {
    // A block wider and taller than the largest cluster, so that the cluster
    // made on leaving holds only part of it; to the hue editor with h and
    // back with p, then placed at (2, 3).
    const int cols = tiles.clustermaxcols() + 2;
    const int rows = tiles.clustermaxrows() + 1;
    const Scenario run =
        runscenario(mapscreen::enter + "drag left " + tiles.cell(1, 1) + " " +
                        tiles.cell(cols, rows) + "\nkey h\nwait 1\nkey p\nwait 1\nclick right " +
                        tiles.cell(2, 3) + "\n" + mapscreen::park,
                    mapscreen::withmap(tiles, 60, 40));
    EXPECT_EQ(ui.curscreen, mapeditor.mapeditorscreen.curscreenvalue);
    EXPECT_EQ(document.clustercols, tiles.clustermaxcols());
    EXPECT_EQ(mapeditor.bufcols, cols);
    EXPECT_EQ(mapeditor.bufrows, rows);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            EXPECT_EQ(document.mapblock[(3 + j) * 60 + 2 + i], pattern(1 + i, 1 + j))
                << i << ", " << j;
            EXPECT_EQ(run.pixel(tiles.x(2 + i), tiles.y(3 + j)), pattern(1 + i, 1 + j));
        }
}

TEST_P(MapEditing, TheHuesItemLeadsToTheHueEditor) {
    // Hues is the menu's second item.
    runscenario(mapscreen::enter + "click left 72 182\nwait 1\n",
                mapscreen::withmap(tiles, 60, 40));
    EXPECT_EQ(ui.curscreen, hueeditor.hueeditorscreen.curscreenvalue);
}

INSTANTIATE_TEST_SUITE_P(BothTileSizes, MapEditing, ::testing::Values(16, 8), mapscreen::tilesname);
