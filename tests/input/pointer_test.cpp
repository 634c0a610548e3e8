/*
 * Checks that the pointer is drawn and taken away without harming the picture under it. A hide
 * count governs it: the pointer shows only at 0, starts at 1, and each hide needs its own show.
 * The tests compare single pixels or the whole video memory before and after, with the pointer at
 * the edges, on other pages and in other shapes. MouseRun plays a script of mouse moves, one for
 * each poll.
 */
#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/runs.h"
#include "input/screen.h"
#include "input/state.h"
#include "platform/adapter/adapter.h"
#include "support/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Whether the arrow is drawn with its tip at (x, y) on a screen of colour 0.
bool arrowat(int x, int y) {
    // Cells of colour 0 are compared too: they are see-through and must show the background, which
    // is why the screen has to be of colour 0.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            if (testsupport::shownpixel(x - ARROW_HOTX + col, y + row) != ARROW_ROWS[row][col])
                return false;
    return true;
}

bool blank() {
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (testsupport::shownpixel(x, y) != 0) return false;
    return true;
}

TEST(Pointer, HiddenAfterStartUntilShown) {
    MouseRun run("");
    EXPECT_EQ(input.hidecount, 1);
    EXPECT_TRUE(blank());
    showpointer();
    EXPECT_EQ(input.hidecount, 0);
    EXPECT_TRUE(arrowat(160, 100));
}

TEST(Pointer, HideCountNests) {
    MouseRun run("");
    showpointer();
    hidepointer();
    hidepointer();
    EXPECT_TRUE(blank());
    // Two hides are open, so the first show only brings the count from 2 to 1 and draws nothing.
    showpointer();
    EXPECT_EQ(input.hidecount, 1);
    EXPECT_TRUE(blank());
    showpointer();
    EXPECT_EQ(input.hidecount, 0);
    EXPECT_TRUE(arrowat(160, 100));
}

TEST(Pointer, ShowWithoutHideDoesNothing) {
    MouseRun run("");
    showpointer();
    const std::vector<std::uint8_t> before = videomemory();
    // The count stops at 0. If it went below, the single hide that follows would not take the
    // pointer away.
    showpointer();
    EXPECT_EQ(input.hidecount, 0);
    EXPECT_EQ(videomemory(), before);
    hidepointer();
    EXPECT_TRUE(blank());
}

TEST(Pointer, FollowsTheMouseOnlyWhileShown) {
    MouseRun run("move 50 60\nmove 200 150\nmove 10 10\n");
    // While hidden the pointer still takes the new position, so the show below draws it at (50,
    // 60) and not where it started.
    pollinput();
    EXPECT_TRUE(blank());
    showpointer();
    EXPECT_TRUE(arrowat(50, 60));
    pollinput();
    EXPECT_TRUE(arrowat(200, 150));
    EXPECT_EQ(adapter::pixel(0, 50, 60), 0);
    hidepointer();
    pollinput();
    EXPECT_TRUE(blank());
}

TEST(Pointer, IsDrawnOnTheShownPageWhateverTheDrawPage) {
    MouseRun run("move 100 50\n");
    // Page 1 is shown and page 2 drawn to, so pointer drawing that used the draw page would land
    // on page 2. The draw target must also be the same after every show, move and hide.
    setshowpage(1, 1);
    setdrawpage(2);
    showpointer();
    EXPECT_EQ(adapter::pixel(1, 160, 100), 15);
    EXPECT_EQ(adapter::pixel(0, 160, 100), 0);
    EXPECT_EQ(adapter::pixel(2, 160, 100), 0);
    EXPECT_EQ(display.drawtarget, pagesegment(2));
    pollinput();
    EXPECT_EQ(adapter::pixel(1, 100, 50), 15);
    EXPECT_EQ(adapter::pixel(1, 160, 100), 0);
    EXPECT_EQ(display.drawtarget, pagesegment(2));
    hidepointer();
    EXPECT_EQ(adapter::pixel(1, 100, 50), 0);
    EXPECT_EQ(adapter::pixel(2, 100, 50), 0);
    EXPECT_EQ(display.drawtarget, pagesegment(2));
}

// Positions along every edge and in every corner, and just inside them.
const int EDGE_POSITIONS[][2] = {
    {0, 0},     {1, 0},     {2, 1},     {160, 0},   {316, 0},   {317, 2}, {319, 0},
    {319, 100}, {318, 150}, {319, 199}, {316, 197}, {160, 199}, {3, 198}, {0, 199},
    {0, 100},   {1, 50},    {312, 192}, {160, 100}, {315, 196}, {4, 195}, {319, 1},
};

// Shows and hides the pointer at each place over a filled screen. The check that memory changed
// comes first; without it, a pointer that was never drawn would pass as cleanly hidden.
void hidesoverpattern(const char* shapename) {
    fillpattern();
    const std::vector<std::uint8_t> before = videomemory();
    for (const auto& p : EDGE_POSITIONS) {
        setpointerpos(p[0], p[1]);
        showpointer();
        EXPECT_NE(videomemory(), before) << shapename << " not drawn at " << p[0] << "," << p[1];
        hidepointer();
        EXPECT_EQ(videomemory(), before) << shapename << " at " << p[0] << "," << p[1];
    }
}

TEST(Pointer, HidingLeavesTheScreenAsItWasAtEveryEdge) {
    MouseRun run("");
    hidesoverpattern("arrow");
}

TEST(Pointer, LargeShapeWithCentralHotSpotLeavesTheScreenAsItWas) {
    MouseRun run("");
    std::vector<std::uint8_t> pixels(21 * 13, 7);
    pixels[0] = 0;
    // The height comes first, then the width and the hot spot's column and row: 13 rows of 21,
    // held at the middle (10, 6). It therefore reaches over all four edges, where the arrow's hot
    // spot lies near its tip.
    const pointershape big = {13, 21, 10, 6, pixels.data()};
    ASSERT_EQ(setpointershape(&big), 1);
    hidesoverpattern("21 x 13 shape");
}

TEST(Pointer, MovingAcrossTheEdgesRestoresEverything) {
    std::string script;
    for (const auto& p : EDGE_POSITIONS)
        script += "move " + std::to_string(p[0]) + " " + std::to_string(p[1]) + "\n";
    MouseRun run(script);
    fillpattern();
    const std::vector<std::uint8_t> before = videomemory();
    showpointer();
    // The pointer stays shown from place to place, so each move must put back the old background
    // before saving the new one. A mistake at any step would remain until the comparison at the
    // end.
    for (const auto& p : EDGE_POSITIONS) {
        pollinput();
        EXPECT_EQ(adapter::pixel(0, p[0], p[1]), 15) << p[0] << "," << p[1];
    }
    hidepointer();
    EXPECT_EQ(videomemory(), before);
}

TEST(Pointer, ShapeIsCopiedAndDrawnAroundItsHotSpot) {
    MouseRun run("");
    // Two rows of three with the hot spot at column 1, row 1, so at (100, 100) the top left pixel
    // lands on (99, 99). The 0 in the first row leaves the background at (100, 99).
    std::uint8_t pixels[2 * 3] = {1, 0, 2, 3, 4, 5};
    const pointershape small = {2, 3, 1, 1, pixels};
    ASSERT_EQ(setpointershape(&small), 1);
    pixels[0] = 9; // the installed shape is a copy
    setpointerpos(100, 100);
    showpointer();
    EXPECT_EQ(adapter::pixel(0, 99, 99), 1);
    EXPECT_EQ(adapter::pixel(0, 100, 99), 0);
    EXPECT_EQ(adapter::pixel(0, 101, 99), 2);
    EXPECT_EQ(adapter::pixel(0, 99, 100), 3);
    EXPECT_EQ(adapter::pixel(0, 100, 100), 4);
    EXPECT_EQ(adapter::pixel(0, 101, 100), 5);
    hidepointer();
    // Null brings back the built-in arrow.
    ASSERT_EQ(setpointershape(nullptr), 1);
    showpointer();
    EXPECT_TRUE(arrowat(100, 100));
}

TEST(Pointer, ShapeTooLargeForAnyBufferIsRefusedAndDrawsNothing) {
    MouseRun run("");
    // The size is 2^40 pixels, which would wrap to 0 in 32 bits, so the refusal must not rest on a
    // product that narrow.
    const pointershape huge = {1 << 20, 1 << 20, 0, 0, nullptr};
    EXPECT_EQ(setpointershape(&huge), 0);
    EXPECT_EQ(input.hidecount, 1);
    // After a refusal no shape is installed: showing is allowed but draws nothing until a shape is
    // set again.
    showpointer();
    EXPECT_TRUE(blank());
    hidepointer();
    EXPECT_EQ(setpointershape(nullptr), 1);
    showpointer();
    EXPECT_TRUE(arrowat(160, 100));
}

} // namespace
