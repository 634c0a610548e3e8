/*
 * Checks the dragging of a frame or line from an anchor to the pointer, and the pixel walk along a
 * line. A drag needs the button already held, so the tests first press at the anchor and then
 * queue the move and the release that the drag call reads. The call takes the anchor in x and y
 * and leaves the end point there. Static containers collect the callback results, since the
 * callbacks are lambdas without captures.
 */
#include "display/primitives.h"
#include "display/video.h"
#include "input/state.h"
#include "support/dialogtesting.h"
#include "ui/dragbox.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace dialogtesting;

namespace {

constexpr int anchorx = 100;
constexpr int anchory = 50;

struct Rubberband : DialogTest {
    // The press at the anchor that starts a drag.
    void pressatanchor() {
        move(anchorx, anchory);
        press(LEFT);
        // One poll takes the move and one the press, so the button is down when the drag begins.
        pollinput();
        pollinput();
    }
};

TEST_F(Rubberband, SnapsToStepsCountedFromTheAnchor) {
    // The distance is rounded to the nearest multiple of 16, halves upwards, and one more pixel is
    // added away from the anchor. 110 is 10 away and gives 100 + 16 + 1 = 117; 76 is -24 away and
    // gives 100 - 16 - 1 = 83; 75 gives 100 - 32 - 1 = 67. 319 would give 325 and is held at the
    // limit.
    const struct {
        int pointerx, endx;
    } cases[] = {
        {110, 117}, {125, 133}, {92, 101},  {80, 83},   {100, 101},
        {76, 83},   {75, 67},   {300, 309}, {319, 319},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointerx);
        pressatanchor();
        move(c.pointerx, 70);
        release(LEFT);
        int x = anchorx;
        int y = anchory;
        dragframe(x, y, 0, 319, 0, 199, 16, 0, 15, nullptr);
        EXPECT_EQ(x, c.endx);
        EXPECT_EQ(y, 70) << "a step of 0 does not snap";
    }
}

TEST_F(Rubberband, LimitsTheEndPointToTheOrderedRange) {
    pressatanchor();
    move(200, 150);
    release(LEFT);
    int x = anchorx;
    int y = anchory;
    // The limits are given high end first and are put in order, so x may run from 120 to 150 and y
    // from -40 to 90. The pointer at (200, 150) is beyond both.
    dragline(x, y, 150, 120, 90, -40, -3, 1, 15, nullptr);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 90);
}

TEST_F(Rubberband, WithoutAButtonHeldReturnsTheAnchorAndDrawsNothing) {
    const pagebytes before = page0();
    int x = anchorx;
    int y = anchory;
    static int feedbacks = 0;
    dragframe(x, y, 0, 319, 0, 199, 0, 0, 15, [](int, int, int, int) { ++feedbacks; });
    EXPECT_EQ(x, anchorx);
    EXPECT_EQ(y, anchory);
    EXPECT_EQ(feedbacks, 0);
    // With no button down the call returns before it polls, so it cannot wait for a release that
    // will never come.
    EXPECT_EQ(user.polls, 0);
    EXPECT_EQ(changed(before, page0()).left, -1);
}

TEST_F(Rubberband, DrawsTheFrameInXorAndLeavesTheScreenAsItWas) {
    pressatanchor();
    const pagebytes before = page0();
    pagebytes during;
    int during_helpmode = -1;
    int during_hidecount = -1;
    move(140, 80);
    // Placed between the move and the release, so the state is read while the frame is on the
    // screen.
    look([&] {
        during = page0();
        during_helpmode = ui.helpmode;
        during_hidecount = input.hidecount;
    });
    release(LEFT);
    static std::vector<std::pair<int, int>> ends;
    int x = anchorx;
    int y = anchory;
    dragframe(x, y, 0, 319, 0, 199, 0, 0, 15,
              [](int, int, int ex, int ey) { ends.emplace_back(ex, ey); });
    EXPECT_EQ(x, 140);
    EXPECT_EQ(y, 80);
    // The sides still reach all four limits, so the rectangle is full size although the corners
    // look unchanged.
    EXPECT_EQ(changed(before, during), (rect{anchorx, anchory, 140, 80}));
    EXPECT_EQ(at(during, 120, anchory), at(before, 120, anchory) ^ 15);
    EXPECT_EQ(at(during, 140, 65), at(before, 140, 65) ^ 15);
    EXPECT_EQ(at(during, anchorx, anchory), at(before, anchorx, anchory))
        << "corners keep their colour";
    EXPECT_EQ(during_helpmode, HELP_DRAG);
    EXPECT_GT(during_hidecount, 0) << "no snapping: the pointer stays hidden";
    EXPECT_EQ(changed(before, page0()).left, -1);
    // A plot mode left on XOR would spoil whatever is drawn next.
    EXPECT_EQ(display.plotmode, PLOT_COPY);
    EXPECT_EQ(ui.helpmode, HELP_NONE);
    EXPECT_EQ(input.hidecount, 0);
    EXPECT_EQ(ends.back(), std::make_pair(140, 80));
}

TEST_F(Rubberband, WithSnappingThePointerIsShownWhileTheShapeStands) {
    pressatanchor();
    int shown = -1;
    move(140, 80);
    look([&] { shown = input.hidecount; });
    release(LEFT);
    int x = anchorx;
    int y = anchory;
    // Steps of 2 in both directions turn snapping on, which is what lets the pointer be shown.
    dragline(x, y, 0, 319, 0, 199, 2, 2, 15, nullptr);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(input.hidecount, 0);
}

TEST(Linewalk, VisitsFromTheSmallerMajorCoordinate) {
    static std::vector<std::pair<int, int>> points;
    linewalk(5, 5, 1, 7, [](int x, int y) { points.emplace_back(x, y); });
    // x changes by 4 and y by 2, so x leads, and the walk starts at x 1 although the line was
    // given from x 5.
    const std::vector<std::pair<int, int>> expected{{1, 7}, {2, 6}, {3, 6}, {4, 5}, {5, 5}};
    EXPECT_EQ(points, expected);
    // A null callback is accepted.
    linewalk(0, 0, 3, 3, nullptr);
}

TEST_F(Rubberband, LinewalkVisitsEveryPixelOfDrawlineOnce) {
    // Both directions, steep and flat slopes, a diagonal, a vertical, a horizontal and a single
    // point, with each end inside the 64 x 64 area scanned below.
    const int lines[][4] = {
        {0, 0, 4, 2},  {4, 2, 0, 0},  {10, 3, 12, 30},  {30, 30, 5, 40},
        {7, 7, 7, 20}, {3, 9, 40, 9}, {20, 20, 20, 20}, {50, 10, 10, 50},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(testing::Message() << l[0] << "," << l[1] << " - " << l[2] << "," << l[3]);
        static std::vector<std::pair<int, int>> walked;
        walked.clear();
        linewalk(l[0], l[1], l[2], l[3], [](int x, int y) { walked.emplace_back(x, y); });

        // The pointer is drawn on the same page and could be counted as line pixels.
        hidepointer();
        fillrect(0, 0, 63, 63, 0);
        drawline(l[0], l[1], l[2], l[3], 1);
        const pagebytes drawn = page0();
        std::set<std::pair<int, int>> lit;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (at(drawn, x, y) == 1) lit.emplace(x, y);
        showpointer();
        const std::set<std::pair<int, int>> visited(walked.begin(), walked.end());
        EXPECT_EQ(visited, lit);
        // The sets hide repeats, so the plain count is needed to find a point walked twice.
        EXPECT_EQ(walked.size(), lit.size()) << "a point visited twice";
    }
}

} // namespace
