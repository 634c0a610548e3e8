// Drawing in the Edit Tile and seeing every view of the tile follow.
#include "document/document.h"
#include "input/input.h"
#include "input/state.h"
#include "support/casenames.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/state.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <string>

using testsupport::runscenario;
using testsupport::Scenario;

namespace {

// Pixels are stored row by row, 16 to a row, so pixel (3, 2) is index 2 * 16 + 3 = 35.
int tilepixel(int tile, int x, int y) {
    return document.tileset[tile][y * 16 + x];
}

// Where pixel (x, y) of a tile appears in each view (16-pixel tiles).
int editview(const Scenario& run, int x, int y) {
    // Each tile pixel is a 4 x 4 cell here; the offset of 2 reads inside it, clear of the grid
    // lines, which lie on multiples of four.
    return run.pixel(points::EDIT_X + x * 4 + 2, points::EDIT_Y + y * 4 + 2);
}
int selectionview(const Scenario& run, int selcol, int selrow, int x, int y) {
    // The image starts on a multiple of four: with SEL_X at 127, cell 1 gives 127 + 24 + 2 = 153,
    // rounded down to 152. The extra 1 in y below skips the frame's top row.
    const int left = ((points::SEL_X + selcol * 24) + 2) & ~3;
    return run.pixel(left + x, points::SEL_Y + selrow * 20 + 1 + y);
}
int clusterview(const Scenario& run, int col, int row, int x, int y) {
    return run.pixel(points::CLUSTER_X + col * 16 + x, points::CLUSTER_Y + row * 16 + y);
}

} // namespace

TEST(Drawing, ARightClickInDotsSetsOnePixelInEveryView) {
    const Scenario run =
        runscenario(points::dismiss + "click right " + points::edit(3, 2) + "\n" + points::park);
    EXPECT_EQ(tilepixel(1, 3, 2), 15);
    EXPECT_EQ(document.modified, 1);
    EXPECT_EQ(editview(run, 3, 2), 15);
    EXPECT_EQ(editview(run, 2, 2), 0);
    EXPECT_EQ(selectionview(run, 1, 0, 3, 2), 15) << "tile 1 is the second cell of bank 1";
    EXPECT_EQ(clusterview(run, 0, 0, 3, 2), 15) << "the cluster's first cell holds tile 1";
    // This cell holds tile 2, so the dot must not reach it.
    EXPECT_EQ(clusterview(run, 1, 0, 3, 2), 0);
}

TEST(Drawing, ARightDragInDotsPaintsEveryCellItCrosses) {
    runscenario(points::dismiss + "drag right " + points::edit(2, 5) + " " + points::edit(9, 5) +
                "\n" + points::park);
    // Columns 2 to 9 must be set without a gap; the checks on 1 and 10 catch a stroke that runs
    // past either end.
    for (int x = 2; x <= 9; ++x)
        EXPECT_EQ(tilepixel(1, x, 5), 15) << x;
    EXPECT_EQ(tilepixel(1, 1, 5), 0);
    EXPECT_EQ(tilepixel(1, 10, 5), 0);
}

TEST(Drawing, ALineSetsTheCellsBetweenPressAndRelease) {
    const Scenario run = runscenario(points::dismiss + "key l\ndrag right " + points::edit(0, 0) +
                                     " " + points::edit(15, 3) + "\n" + points::park);
    EXPECT_EQ(tileeditor.drawmode, DM_LINE);
    // From (0, 0) to (15, 3): 16 cells, one per column, rows rising by one every few columns.
    int set = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            set += tilepixel(1, x, y) == 15;
    // The line crosses 16 columns but only 4 rows, so it sets one pixel per column; a doubled
    // pixel where the row changes would push the count above 16.
    EXPECT_EQ(set, 16);
    EXPECT_EQ(tilepixel(1, 0, 0), 15);
    EXPECT_EQ(tilepixel(1, 15, 3), 15);
    EXPECT_EQ(selectionview(run, 1, 0, 15, 3), 15);
    EXPECT_EQ(clusterview(run, 0, 0, 0, 0), 15);
}

TEST(Drawing, ALineOfOneCellSetsThatCell) {
    runscenario(points::dismiss + "key l\nclick right " + points::edit(7, 7) + "\n" + points::park);
    EXPECT_EQ(tilepixel(1, 7, 7), 15);
}

TEST(Drawing, ALeftDragCopiesARegionAndARightClickPastesIt) {
    // Row 0 gets a line; then cells (0,0)-(2,1) are copied and pasted at (5,5).
    const Scenario run = runscenario(points::dismiss + "key l\ndrag right " + points::edit(0, 0) +
                                     " " + points::edit(15, 0) + "\n" + "drag left " +
                                     points::edit(2, 1) + " " + points::edit(0, 0) + "\n" +
                                     "click right " + points::edit(5, 5) + "\n" + points::park);
    // The drag runs from lower right to upper left, so the size must not depend on its direction:
    // columns 0 to 2 and rows 0 to 1 make 3 x 2. It also switches from Line to Paste without a
    // key, which is why the right click pastes.
    EXPECT_EQ(tileeditor.drawmode, DM_PASTE);
    EXPECT_EQ(tileeditor.tilepaste.width, 3);
    EXPECT_EQ(tileeditor.tilepaste.height, 2);
    // The copied row 0 holds the line and row 1 is empty, so a paste with its top left at (5, 5)
    // sets row 5 and leaves row 6 at 0.
    for (int x = 5; x < 8; ++x) {
        EXPECT_EQ(tilepixel(1, x, 5), 15) << x;
        EXPECT_EQ(tilepixel(1, x, 6), 0) << x;
    }
    EXPECT_EQ(tilepixel(1, 8, 5), 0);
    EXPECT_EQ(editview(run, 6, 5), 15);
    EXPECT_EQ(selectionview(run, 1, 0, 6, 5), 15);
    EXPECT_EQ(clusterview(run, 0, 0, 6, 5), 15);
}

TEST(Drawing, APasteAtTheRightEdgeDropsWhatFallsOutside) {
    runscenario(points::dismiss + "key l\ndrag right " + points::edit(0, 0) + " " +
                points::edit(15, 0) + "\n" + "drag left " + points::edit(0, 0) + " " +
                points::edit(4, 0) + "\n" + "click right " + points::edit(14, 9) + "\n" +
                points::park);
    EXPECT_EQ(tileeditor.tilepaste.width, 5);
    EXPECT_EQ(tilepixel(1, 14, 9), 15);
    EXPECT_EQ(tilepixel(1, 15, 9), 15);
    EXPECT_EQ(tilepixel(1, 0, 9), 0) << "nothing wraps to the next row's start";
    // The paste covers columns 14 to 18, of which only 14 and 15 exist. Column 16 of row 9 would
    // be index 9 * 16 + 16 = 160, which is pixel (0, 10), so an unclipped write would show here.
    EXPECT_EQ(tilepixel(1, 0, 10), 0);
}

TEST(Drawing, ALeftDragEndsWithThePointerOnTheRegionsTopLeftCell) {
    // No park step follows, because it would move the pointer whose position is checked. The
    // region spans columns 3 to 6 and rows 4 to 6, hence 4 x 3.
    runscenario(points::dismiss + "drag left " + points::edit(6, 6) + " " + points::edit(3, 4) +
                "\n");
    EXPECT_EQ(input.pointerx, points::EDIT_X + 3 * 4 + 2);
    EXPECT_EQ(input.pointery, points::EDIT_Y + 4 * 4 + 2);
    EXPECT_EQ(tileeditor.tilepaste.width, 4);
    EXPECT_EQ(tileeditor.tilepaste.height, 3);
}

TEST(Drawing, ALeftClickInPasteSwitchesToDotsAndAPasteOfOnePixelDrawsDots) {
    // No region is copied beforehand, so the paste buffer still has its starting size of 1 x 1.
    const Scenario run =
        runscenario(points::dismiss + "key a\nclick right " + points::edit(4, 4) + "\n" +
                    "click left " + points::edit(8, 8) + "\n" + points::park);
    EXPECT_EQ(tilepixel(1, 4, 4), 15) << "a 1 x 1 paste buffer draws a dot";
    EXPECT_EQ(tileeditor.drawmode, DM_DOTS);
}

TEST(Drawing, DigitKeysOverTheEditTilePutRecentColours) {
    runscenario(points::dismiss + "move " + points::edit(2, 3) + "\nkey 3\nmove " +
                points::edit(4, 3) + "\nkey 1\n" + points::park + "key 2\n");
    // Digit n takes entry n - 1 of the recent colours, so key 3 puts entry 2.
    EXPECT_EQ(tilepixel(1, 2, 3), ui.recentcolours[2]);
    EXPECT_EQ(tilepixel(1, 4, 3), ui.recentcolours[0]);
    int changed = 0;
    for (int i = 0; i < 256; ++i)
        changed += document.tileset[1][i] != 0;
    // Entry 2 may be colour 0, which cannot be told from an untouched pixel; the count is then one
    // instead of two.
    EXPECT_EQ(changed, ui.recentcolours[2] != 0 ? 2 : 1)
        << "the last key, off the Edit Tile, drew nothing";
}

TEST(Drawing, ADotsDragThatLeavesTheEditTileKeepsPaintingTheNearestEdgeCells) {
    // Press, moves and release are separate steps, so the button stays down while the pointer is
    // outside the tile; x 250 then counts as column 15.
    runscenario(points::dismiss + "move " + points::edit(14, 8) + "\npress right\nmove " +
                points::edit(15, 8) + "\nmove 250 34\nmove 250 10\nrelease right\n" + points::park);
    EXPECT_EQ(tilepixel(1, 14, 8), 15);
    EXPECT_EQ(tilepixel(1, 15, 8), 15);
    EXPECT_EQ(tilepixel(1, 15, 2), 15) << "the pointer far right of row 2";
}

// Left: Dots -> Paste -> Line; right: Dots -> Line -> Paste.
struct DrawModeClicks {
    const char* name;
    const char* clicks;
    int mode;
};

class DrawModeBox : public ::testing::TestWithParam<DrawModeClicks> {};

// Each case starts in Dots. The modes form a ring of three, so two presses one way land where a
// single press the other way does.
TEST_P(DrawModeBox, PressesStepThroughTheModes) {
    runscenario(points::dismiss + GetParam().clicks);
    EXPECT_EQ(tileeditor.drawmode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, DrawModeBox,
    ::testing::Values(
        DrawModeClicks{"LeftOnce", "click left 150 72\n", DM_PASTE},
        DrawModeClicks{"LeftTwice", "click left 150 72\nclick left 150 72\n", DM_LINE},
        DrawModeClicks{"RightOnce", "click right 150 72\n", DM_LINE},
        DrawModeClicks{"RightTwice", "click right 150 72\nclick right 150 72\n", DM_PASTE}),
    testsupport::casename<DrawModeClicks>);
