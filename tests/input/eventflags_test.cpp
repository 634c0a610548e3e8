/*
 * Checks the flags, position and buttons that each poll of the input reports in mouse mode. A poll
 * compares the mouse with what the poll before it saw, so changes between two polls merge into one
 * result. The BetweenPolls tests make such changes through a fake host's step; the EventFlags
 * tests play a script, of which each poll takes the next step.
 */
#include "input/input.h"
#include "input/pointer.h"
#include "input/runs.h"
#include "input/state.h"
#include "input/steps.h"

#include <gtest/gtest.h>

namespace {

constexpr int LEFT = 1;
constexpr int RIGHT = 2;

// For changes that a script delivers one per poll but that a user can make
// between two polls.
struct BetweenPolls : ::testing::Test {
    testsupport::FakeHost host;
    void SetUp() override {
        ASSERT_EQ(startinput(INPUT_MOUSE), 1);
        // Uses up the first poll, so that the flags a test sees come from its own step.
        pollinput();
    }
};

TEST_F(BetweenPolls, MoveAndLeftPressGiveMovePlusPress) {
    host.step([] {
        move(100, 50);
        setbuttons(LEFT);
    });
    EXPECT_EQ(pollinput(), EV_MOVE | EV_LPRESS);
    EXPECT_EQ(input.eventflags, 3);
    EXPECT_EQ(input.pointerx, 100);
    EXPECT_EQ(input.pointery, 50);
    EXPECT_EQ(input.buttons, LEFT);
}

// Both buttons are up again by the time of the poll, as they were at the last one, so the clicks
// in between leave no trace.
TEST_F(BetweenPolls, PressAndReleaseGiveNothing) {
    host.step([] {
        setbuttons(LEFT);
        setbuttons(0);
        setbuttons(RIGHT);
        setbuttons(0);
    });
    EXPECT_EQ(pollinput(), 0);
    EXPECT_EQ(input.buttons, 0);
}

TEST_F(BetweenPolls, ButtonChangesGiveTheirFlags) {
    struct Case {
        int before, after, flags;
    };
    const Case cases[] = {
        {0, LEFT, EV_LPRESS},
        {LEFT, 0, EV_LRELEASE},
        {0, RIGHT, EV_RPRESS},
        {RIGHT, 0, EV_RRELEASE},
        {0, LEFT | RIGHT, EV_LPRESS | EV_RPRESS},
        {LEFT, RIGHT, EV_LRELEASE | EV_RPRESS},
        {LEFT | RIGHT, 0, EV_LRELEASE | EV_RRELEASE},
        {LEFT | RIGHT, LEFT | RIGHT, 0},
    };
    // The first step and poll only bring the buttons to the starting state, and their flags are
    // ignored. The second poll then sees just the change from before to after.
    for (const Case& c : cases) {
        host.step([&] { setbuttons(c.before); });
        pollinput();
        host.step([&] { setbuttons(c.after); });
        EXPECT_EQ(pollinput(), c.flags) << c.before << " -> " << c.after;
        EXPECT_EQ(input.buttons, c.after);
    }
}

TEST(EventFlags, QuietPollsGiveNoFlags) {
    // One poll for the move, two for the wait, and a fourth for a move to the place the pointer
    // already has, which is no move.
    MouseRun run("move 10 20\nwait 2\nmove 10 20\n");
    EXPECT_EQ(pollinput(), EV_MOVE);
    EXPECT_EQ(pollinput(), 0);
    EXPECT_EQ(pollinput(), 0);
    EXPECT_EQ(pollinput(), 0);
    EXPECT_EQ(input.pointerx, 10);
    EXPECT_EQ(input.pointery, 20);
}

TEST(EventFlags, ClickGivesPressThenRelease) {
    // One click line takes three polls: the move to the place, the press and the release.
    MouseRun run("click right 30 40\n");
    EXPECT_EQ(pollinput(), EV_MOVE);
    EXPECT_EQ(pollinput(), EV_RPRESS);
    EXPECT_EQ(input.buttons, RIGHT);
    EXPECT_EQ(pollinput(), EV_RRELEASE);
    EXPECT_EQ(input.buttons, 0);
    EXPECT_EQ(input.pointerx, 30);
    EXPECT_EQ(input.pointery, 40);
}

TEST(EventFlags, PositionCoversTheWholeScreen) {
    MouseRun run("move 319 199\nmove 0 0\n");
    pollinput();
    EXPECT_EQ(input.pointerx, 319);
    EXPECT_EQ(input.pointery, 199);
    pollinput();
    EXPECT_EQ(input.pointerx, 0);
    EXPECT_EQ(input.pointery, 0);
}

TEST(EventFlags, SetPointerPosMovesTheDriversPositionToo) {
    MouseRun run("press left\n");
    setpointerpos(101, 60);
    // The driver's next event reports the position it was given.
    EXPECT_EQ(pollinput() & EV_LPRESS, EV_LPRESS);
    EXPECT_EQ(input.pointerx, 101);
    EXPECT_EQ(input.pointery, 60);
}

TEST(EventFlags, PlacePointerIsSeenBeforeTheNextPoll) {
    MouseRun run("press left\n");
    // The new position shows in input at once, and the poll after it must not bring the old one
    // back.
    placepointer(40, 30);
    EXPECT_EQ(input.pointerx, 40);
    EXPECT_EQ(input.pointery, 30);
    pollinput();
    EXPECT_EQ(input.pointerx, 40);
    EXPECT_EQ(input.pointery, 30);
}

TEST(EventFlags, IdleHookSeesTheFlagsAndMayChangeThem) {
    MouseRun run("press left\n");
    // Static, so that the hook can set it without a capture.
    static int seen;
    seen = -1;
    input.idlehook = [](int flags) {
        seen = flags;
        input.eventflags = 0;
    };
    // The poll returns the flags as the hook left them: the hook was given the press, but the
    // caller gets 0.
    EXPECT_EQ(pollinput(), 0);
    EXPECT_EQ(seen, EV_LPRESS);
    EXPECT_EQ(input.eventflags, 0);
}

} // namespace
