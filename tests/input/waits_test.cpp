/*
 * Checks the waiting calls by counting polls. One poll takes one script step, so input.polls()
 * tells how far a wait has read, and eventflags and eventkey tell which step ended it. A wait
 * whose condition already holds must return without polling.
 */
#include "input/input.h"
#include "input/runs.h"

#include <gtest/gtest.h>

namespace {

TEST(Waits, WaitReleaseWithoutAButtonDoesNotPoll) {
    MouseRun input("");
    static int hookcalls;
    idlehook = [](int) { ++hookcalls; };
    waitrelease();
    EXPECT_EQ(input.polls(), 0);
    EXPECT_EQ(hookcalls, 0);
}

TEST(Waits, WaitReleasePollsUntilTheButtonsAreUpAndDropsKeys) {
    MouseRun input("press left\npress right\nkey k\nrelease right\nrelease left\nkey z\n");
    pollinput();
    pollinput();
    // The polls above took the two presses; the wait reads the key k and both releases, five in
    // all, and leaves z unread.
    waitrelease();
    EXPECT_EQ(input.polls(), 5);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(eventflags, EV_LRELEASE);
    EXPECT_EQ(eventkey, 0);
}

TEST(Waits, WaitButtonThrowsKeysAway) {
    MouseRun input("key a\nmove 5 5\nkey b\npress right\nkey c\n");
    waitbutton();
    EXPECT_EQ(input.polls(), 4);
    EXPECT_EQ(eventflags, EV_RPRESS);
    EXPECT_EQ(eventkey, 0);
    EXPECT_EQ(pollinput(), EV_KEY); // keys after the press are kept
    EXPECT_EQ(eventkey, 'c');
}

TEST(Waits, WaitPressStopsAtAKeyOrAPress) {
    MouseRun input("move 5 5\npress left\nrelease left\nmove 9 9\nkey q\n");
    waitpress();
    EXPECT_EQ(input.polls(), 2);
    EXPECT_EQ(eventflags, EV_LPRESS);
    // The last event is still the press, so this returns at once; the poll below moves past it.
    waitpress();
    EXPECT_EQ(input.polls(), 2);
    pollinput();
    waitpress();
    EXPECT_EQ(input.polls(), 5);
    EXPECT_EQ(eventflags, EV_KEY);
    EXPECT_EQ(eventkey, 'q');
}

TEST(Waits, WaitButtonReturnsAtOnceAfterAPress) {
    MouseRun input("press left\n");
    pollinput();
    waitbutton();
    EXPECT_EQ(input.polls(), 1);
}

} // namespace
