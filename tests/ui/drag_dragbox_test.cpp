/*
 * Moves a drag box over an owner object and checks where its frame lands and which pixels change.
 * The frame is drawn by XOR, so drawing it twice restores the screen, and the tests compare pages
 * to show that each drawing is matched by one erasure. Hiding is counted: a box starts hidden
 * once, and a show draws it when the count reaches 0.
 */
#include "input/state.h"
#include "support/dialogtesting.h"
#include "ui/dragbox.h"
#include "ui/draw.h"

#include <gtest/gtest.h>

using namespace dialogtesting;

namespace {

// An owner of 4 x 3 cells of 16 x 16 pixels at (48, 40), no grid.
struct Dragbox : DialogTest {
    object* owner = nullptr;
    dragbox box{};

    void SetUp() override {
        // The base set-up has to come first, before objects are made and added.
        DialogTest::SetUp();
        owner = newobject();
        owner->x = 48;
        owner->y = 40;
        owner->cols = 4;
        owner->rows = 3;
        owner->cellwidth = 16;
        owner->cellheight = 16;
        ASSERT_NE(addobject(owner), 0);
        enableobject(owner); // draws nothing: no grid, border or handlers
        initdragbox(&box, owner, 3, 2, DB_HIDEPOINTER, 1, 15);
    }
    void pointerat(int x, int y) {
        move(x, y);
        // The box follows the polled pointer position, so the queued move must be taken in before
        // the next box call.
        pollinput();
    }
    rect where() const { return {box.left, box.top, box.right, box.bottom}; }
};

// The pointer at (101, 59) is in column 3, row 1, whose corner is (96, 56). Three columns would
// reach x 143, but the owner ends at 111; two rows end exactly at its bottom, 87.
TEST_F(Dragbox, SnapsToTheCellUnderThePointerAndIsCutAtTheOwnersEdge) {
    EXPECT_EQ(box.hotx, 8);
    EXPECT_EQ(box.hidden, 1);
    pointerat(48 + 3 * 16 + 5, 40 + 16 + 3); // last column, second row
    const pagebytes before = page0();
    // Hidden once beforehand, so the count of 0 below comes from the box showing the pointer
    // again.
    hidepointer();
    showdragbox(&box);
    EXPECT_EQ(input.hidecount, 0) << "a style-2 box shows the pointer after drawing";
    EXPECT_EQ(where(), (rect{96, 56, 111, 87}));
    const pagebytes shown = page0();
    EXPECT_EQ(changed(before, shown), where());
    EXPECT_EQ(at(shown, 111, 70), at(before, 111, 70) ^ 15);

    hidedragbox(&box);
    showpointer();
    EXPECT_EQ(changed(before, page0()).left, -1);
}

TEST_F(Dragbox, AnUnsnappedBoxKeepsItsHotSpotUnderThePointer) {
    initdragbox(&box, owner, 2, 1, DB_POINTER, 0, 15);
    setdragboxhot(&box, 4, 2);
    pointerat(70, 60);
    showdragbox(&box);
    // The corner is the pointer less the hot spot, (70 - 4, 60 - 2), and the box is 32 x 16.
    EXPECT_EQ(where(), (rect{66, 58, 97, 73}));
    pointerat(50, 41);
    trackdragbox(&box);
    // Uncut, the box would start at (46, 39). Its right and bottom edges stay at 77 and 54, so it
    // shrinks instead of being pushed inwards.
    EXPECT_EQ(where(), (rect{48, 40, 77, 54})) << "cut at the owner's top-left";
}

TEST_F(Dragbox, HidesNestAndTheLastShowPlacesItAtThePointer) {
    pointerat(60, 50);
    showdragbox(&box);
    const pagebytes at60 = page0();
    hidedragbox(&box);
    hidedragbox(&box);
    pointerat(80, 70);
    const pagebytes hiddenscreen = page0();
    showdragbox(&box);
    EXPECT_EQ(changed(hiddenscreen, page0()).left, -1) << "one show for two hides";
    EXPECT_EQ(box.hidden, 1);
    showdragbox(&box);
    // The pointer moved to (80, 70) while the box was hidden, so it appears at column 2, row 1 and
    // not at its old cell.
    EXPECT_EQ(where(), (rect{80, 56, 111, 87}));
    EXPECT_EQ(changed(hiddenscreen, page0()), where());
    EXPECT_NE(changed(at60, page0()).left, -1);
    showdragbox(&box);
    EXPECT_EQ(box.hidden, 0) << "a show of a visible box does nothing";
}

TEST_F(Dragbox, TrackingMovesOnlyAVisibleBox) {
    pointerat(60, 50);
    showdragbox(&box);
    hidedragbox(&box);
    const rect old = where();
    const pagebytes before = page0();
    pointerat(90, 80);
    trackdragbox(&box);
    // A hidden box keeps its old rectangle until it is shown again.
    EXPECT_EQ(where(), old);
    EXPECT_EQ(changed(before, page0()).left, -1);

    showdragbox(&box);
    pointerat(60, 50);
    trackdragbox(&box);
    EXPECT_EQ(where(), old);
    hidedragbox(&box);
    // A frame left at the cell for (90, 80) would show up as a difference here.
    EXPECT_EQ(changed(before, page0()).left, -1) << "the old frame was erased";
}

TEST_F(Dragbox, ResizingRedrawsAVisibleBoxAtItsNewSize) {
    pointerat(60, 50);
    const pagebytes before = page0();
    showdragbox(&box);
    setdragboxsize(&box, 1, 1);
    EXPECT_EQ(where(), (rect{48, 40, 63, 55}));
    // Were the old 3 x 2 frame not erased, the changed area would be larger than the one cell.
    EXPECT_EQ(changed(before, page0()), where());
}

TEST_F(Dragbox, ABoxShownWhileItsOwnerWasHiddenIsNotErasedBlindly) {
    owner->flags = 0;
    showdragbox(&box); // counted, but nothing placed or drawn
    // Set directly so that showing the owner draws nothing. An XOR erase of a frame never drawn
    // would paint one.
    owner->flags = OB_SHOWN;
    const pagebytes before = page0();
    hidedragbox(&box);
    EXPECT_EQ(changed(before, page0()).left, -1);
}

} // namespace
