/*
 * Checks the mode in which the keyboard stands in for the mouse: arrows move the pointer, Alt is
 * the left button and right Shift the right one. Each poll takes one step of the script, so the
 * number of polls has to match the script's lines. The later tests look at what a step draws: the
 * pixels, the rows marked as changed and the adapter's registers.
 */
#include "input/input.h"
#include "input/pointer.h"
#include "input/runs.h"
#include "input/screen.h"
#include "input/state.h"
#include "platform/adapter/adapter.h"
#include "support/headless.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void polls(int n) {
    for (int i = 0; i < n; ++i)
        pollinput();
}

// Right and Down add 4, Left and Up take off 3: five of each go 160 to 180 to 165 across and 100
// to 120 to 105 down. As the steps differ by one, a pair of opposite keys moves the pointer by a
// single pixel.
TEST(KeyboardMode, ArrowsStepThreeBackAndFourForward) {
    KeyboardRun run(repeated("key Right", 5) + repeated("key Left", 5) + repeated("key Down", 5) +
                    repeated("key Up", 5));
    EXPECT_EQ(input.pointerx, 160);
    polls(5);
    EXPECT_EQ(input.pointerx, 180);
    polls(5);
    EXPECT_EQ(input.pointerx, 165);
    EXPECT_EQ(input.pointery, 100);
    polls(5);
    EXPECT_EQ(input.pointery, 120);
    polls(5);
    EXPECT_EQ(input.pointery, 105);
    EXPECT_EQ(input.pointerx, 165);
}

TEST(KeyboardMode, ArrowsStopAtTheScreenEdges) {
    struct Case {
        int x, y;
        const char* key;
        int expectedx, expectedy;
    };
    // A step that would leave the screen is not taken at all, rather than cut short: from 315
    // Right reaches 319, but from 316 it would reach 320, so the pointer stays at 316. Likewise
    // Left from 3 reaches 0, and from 2 stays.
    const Case cases[] = {
        {315, 50, "Right", 319, 50}, {319, 50, "Right", 319, 50}, {316, 50, "Right", 316, 50},
        {3, 50, "Left", 0, 50},      {2, 50, "Left", 2, 50},      {0, 50, "Left", 0, 50},
        {50, 195, "Down", 50, 199},  {50, 196, "Down", 50, 196},  {50, 199, "Down", 50, 199},
        {50, 3, "Up", 50, 0},        {50, 2, "Up", 50, 2},
    };
    std::string script;
    for (const Case& c : cases)
        script += std::string("key ") + c.key + "\n";
    // The script holds one key for each case in the same order, and each pass of the loop below
    // uses up one with its single poll.
    KeyboardRun run(script);
    for (const Case& c : cases) {
        setpointerpos(c.x, c.y);
        pollinput();
        EXPECT_EQ(input.pointerx, c.expectedx) << c.key << " from " << c.x << "," << c.y;
        EXPECT_EQ(input.pointery, c.expectedy) << c.key << " from " << c.x << "," << c.y;
    }
}

TEST(KeyboardMode, AltHeldWithArrowsDragsLikeTheLeftButton) {
    KeyboardRun run("down Alt\nkey Right\nkey Down\nkey Right\nup Alt\n");
    EXPECT_EQ(pollinput(), EV_LPRESS);
    EXPECT_EQ(input.buttons, 1);
    // The button stays down through the arrow steps, two to the right and one down: 160 + 8 = 168
    // and 100 + 4 = 104.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pollinput(), EV_MOVE);
        EXPECT_EQ(input.buttons, 1);
    }
    EXPECT_EQ(pollinput(), EV_LRELEASE);
    EXPECT_EQ(input.buttons, 0);
    EXPECT_EQ(input.pointerx, 168);
    EXPECT_EQ(input.pointery, 104);
}

TEST(KeyboardMode, RightShiftIsTheRightButton) {
    KeyboardRun run("down RShift\nup RShift\n");
    EXPECT_EQ(pollinput(), EV_RPRESS);
    EXPECT_EQ(input.buttons, 2);
    EXPECT_EQ(pollinput(), EV_RRELEASE);
    EXPECT_EQ(input.buttons, 0);
}

TEST(KeyboardMode, ArrowMovesTheShownPointer) {
    KeyboardRun run("key Right\n");
    showpointer();
    ASSERT_EQ(testsupport::shownpixel(160, 100), 15);
    pollinput();
    EXPECT_EQ(testsupport::shownpixel(164, 100), 15);
    EXPECT_EQ(testsupport::shownpixel(160, 100), 0); // the old tip is gone
}

TEST(KeyboardMode, AnArrowStepChangesOnlyThePointersRows) {
    KeyboardRun run("key Down\n");
    showpointer();
    // Taking the record empties it, so the next one covers the poll alone and not the first
    // drawing of the pointer.
    adapter::takedamage();
    pollinput();
    const adapter::damagerecord d = adapter::takedamage();
    EXPECT_FALSE(d.wholeframe) << "the unchaining writes repeat the values already set";
    // The arrow is 8 rows high: rows 100 to 107 are restored and rows 104 to 111 drawn, which
    // together make 100 to 111.
    EXPECT_EQ(d.firstrow, 100);
    EXPECT_EQ(d.lastrow, 111);
}

TEST(KeyboardMode, PointerIsDrawnEvenWhenTheRegistersWereLeftChanged) {
    KeyboardRun run("key Down\n");
    showpointer();
    // Latch writes (write mode 1) left selected, as if interrupted mid-copy.
    adapter::outport(adapter::GRAPHICS_INDEX, adapter::GC_MODE);
    adapter::outport(adapter::GRAPHICS_DATA, 0x41);
    pollinput();
    // The write mode bits are back to 0 while the other bit of 0x41 is kept; in write mode 1 the
    // pointer's colours would not reach the screen.
    EXPECT_EQ(adapter::register_value(adapter::GRAPHICS_INDEX, adapter::GC_MODE), 0x40);
    EXPECT_EQ(testsupport::shownpixel(160, 100), 0);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            // Colour 0 in the shape is see-through, so only the other cells are compared. The tip
            // is at row 104, one Down step below 100.
            const int colour = ARROW_ROWS[row][col];
            if (colour != 0) {
                EXPECT_EQ(testsupport::shownpixel(160 - ARROW_HOTX + col, 104 + row), colour)
                    << col << "," << row;
            }
        }
}

} // namespace
