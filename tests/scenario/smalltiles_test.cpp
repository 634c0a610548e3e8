// The same screen with 8-pixel tiles and in keyboard mode: every object at
// the same place, only cell sizes and counts change.
#include "base/geometry.h"
#include "document/document.h"
#include "input/input.h"
#include "input/state.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/state.h"

#include <gtest/gtest.h>

#include <string>

using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

// Test names can't hold a slash, so the argument is turned into a word: an empty string, whose
// first character is the terminator, means 16-pixel tiles.
std::string tilesizename(const ::testing::TestParamInfo<const char*>& param) {
    return *param.param ? "EightPixelTiles" : "SixteenPixelTiles";
}

} // namespace

class Placement : public ::testing::TestWithParam<const char*> {};

TEST_P(Placement, ObjectsSitAtTheirPlacesForBothTileSizes) {
    ScenarioOptions options;
    // The empty parameter stands for no argument at all, so none is passed on.
    if (*GetParam()) options.args = {GetParam()};
    const Scenario normal = runscenario(points::dismiss + points::park, options);
    EXPECT_EQ(normal.pixel(223, 0), 12) << "Main Menu";
    // The dark pixel beside a border pins its exact column; a box shifted left by one would fail
    // here.
    EXPECT_EQ(normal.pixel(222, 0), 0);
    EXPECT_EQ(normal.pixel(319, 40), 12);
    EXPECT_EQ(normal.pixel(126, 85), 15) << "Tile Selection border";
    EXPECT_EQ(normal.pixel(125, 85), 0);
    // Lower right corner of the border: 8 x 4 cells of 24 x 20 and 16 x 8 cells of 12 x 10 both
    // span 192 x 80.
    EXPECT_EQ(normal.pixel(127 + 192, 86 + 80), 15);
    EXPECT_EQ(normal.pixel(127, 86), 7) << "tile 0's frame";
    EXPECT_EQ(normal.pixel(124, 0), 15) << "Edit Tile grid";
    // Sixteen cells of 4 pixels or eight of 8 both end the grid 64 pixels on, at 188.
    EXPECT_EQ(normal.pixel(188, 64), 15);
    EXPECT_EQ(normal.pixel(124, 67), 15) << "Draw Mode box border";
    EXPECT_EQ(normal.pixel(189, 78), 15);
    EXPECT_EQ(normal.pixel(3, 0), 15) << "Cluster border";
}

TEST_P(Placement, TheZoomedClusterSitsAt124By55) {
    ScenarioOptions options;
    if (*GetParam()) options.args = {GetParam()};
    const Scenario zoom = runscenario(points::dismiss + "key z\n" + points::park, options);
    EXPECT_EQ(zoom.pixel(123, 54), 15);
    EXPECT_EQ(zoom.pixel(122, 54), 0);
    EXPECT_EQ(zoom.pixel(123, 53), 15) << "the Draw Mode box's lower border just above";
    // Rows 42 and 53 are 11 apart, as rows 67 and 78 are without the zoom.
    EXPECT_EQ(zoom.pixel(123, 42), 15);
}

INSTANTIATE_TEST_SUITE_P(TileSizes, Placement, ::testing::Values("", "/8"), tilesizename);

TEST(SmallTiles, EditTileCellsAreEightPixelsAndTheClusterCountsTwelveAcross) {
    const Scenario run =
        runscenario(points::dismiss + "click right " + points::edit(1, 1, 8) + "\n" + points::park,
                    {.args = {"/8"}});
    EXPECT_EQ(geometry.tilewidth, 8);
    // Rows of a small tile lie 8 bytes apart, not 16, so cell (1, 1) is byte 9.
    EXPECT_EQ(document.tileset[1][1 * 8 + 1], 15);
    EXPECT_TRUE(run.filled(124 + 9, 9, 124 + 15, 15, 15)) << "cell (1, 1) inside its grid lines";
    EXPECT_EQ(run.pixel(124 + 8, 8), 15) << "grid line";
    // First pixel inside the next cell, (2, 1), which the dot must not reach.
    EXPECT_EQ(run.pixel(124 + 16 + 1, 9), 0);
    // Bank view: 16 x 8 cells of 12 x 10; tile 1 is framed in white.
    EXPECT_EQ(run.pixel(127 + 12, 86), 15);
    EXPECT_EQ(run.pixel(127 + 12, 86 + 9), 15);
    EXPECT_EQ(run.pixel(127 + 24, 86), 7);
    // Written row by row, while the cluster is indexed column first. Each row starts 12 tiles on,
    // however few columns are shown.
    const int expected[4][4] = {{1, 2, 3, 4}, {13, 14, 15, 16}, {25, 26, 27, 28}, {37, 38, 39, 40}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(document.cluster[c][r], expected[r][c]);
    // Four 8-pixel tiles from (4, 1) end at (35, 32), so the Sizer starts one pixel further on.
    EXPECT_TRUE(run.filled(36, 33, 39, 36, 12)) << "Cluster Sizer after 32 x 32 pixels of tiles";
}

// The drag starts inside the Sizer and ends at the screen's corner, far past the limit, so the
// size must stop at 12 x 8. The numbers then run from 1 to 96 without a repeat; cells sharing
// storage would break that.
TEST(SmallTiles, TheLargestClusterKeepsAllNinetySixCellsApart) {
    runscenario(points::dismiss + "drag left 37 34 319 199\n" + points::park, {.args = {"/8"}});
    ASSERT_EQ(document.clustercols, 12);
    ASSERT_EQ(document.clusterrows, 8);
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(document.cluster[c][r], 1 + c + r * 12);
}

TEST(KeyboardMode, ArrowsMoveThePointerAndRightShiftDraws) {
    // From (160, 100): ten steps left of 3 and thirty-two up of 3 reach (130, 4).
    std::string script = points::dismiss;
    for (int i = 0; i < 10; ++i)
        script += "key Left\n";
    for (int i = 0; i < 32; ++i)
        script += "key Up\n";
    script += "down RShift\nup RShift\n";
    runscenario(script, {.args = {"/k"}});
    EXPECT_EQ(input.pointerx, 130);
    EXPECT_EQ(input.pointery, 4);
    // Cells are 4 pixels here, so (130, 4) lies in column (130 - 124) / 4 = 1 and row 4 / 4 = 1,
    // on the cell's top edge.
    EXPECT_EQ(document.tileset[1][1 * 16 + 1], 15) << "cell (1, 1) of the Edit Tile";
}

TEST(KeyboardMode, AltPressesTheLeftButton) {
    // Nine steps up of 3 from (160, 100) reach (160, 73), in the Draw Mode box.
    std::string script = points::dismiss;
    for (int i = 0; i < 9; ++i)
        script += "key Up\n";
    script += "down Alt\nup Alt\n";
    // One argument carries both options, the small tiles and the keyboard mode.
    runscenario(script, {.args = {"/8k"}});
    EXPECT_EQ(input.pointery, 73);
    EXPECT_EQ(tileeditor.drawmode, DM_PASTE)
        << "a left press on the Draw Mode box steps back from Dots";
}

TEST(KeyboardMode, NoMouseFallsBackToTheKeyboard) {
    std::string script = points::dismiss;
    for (int i = 0; i < 9; ++i)
        script += "key Up\n";
    script += "down Alt\nup Alt\n";
    // No /k is given: the same keys can only reach the box and press it if the absent mouse alone
    // turns keyboard mode on.
    runscenario(script, {.host = {.mouse = false, .display = true}});
    EXPECT_EQ(tileeditor.drawmode, DM_PASTE);
}
