/*
 * Counts the polls each wait function makes on a scripted run and checks which events and keys
 * survive it. One poll delivers one script line, so the expected counts can be read off the
 * script.
 */
#include "input/input.h"
#include "input/runs.h"
#include "input/state.h"

#include <gtest/gtest.h>

namespace {

TEST(Waits, WaitReleaseWithoutAButtonDoesNotPoll) {
    MouseRun run("");
    static int hookcalls;
    input.idlehook = [](int) { ++hookcalls; };
    waitrelease();
    EXPECT_EQ(run.polls(), 0);
    EXPECT_EQ(hookcalls, 0);
}

// Two polls take the presses; waitrelease then needs three more, for key k and the two releases,
// and leaves key z unread.
TEST(Waits, WaitReleasePollsUntilTheButtonsAreUpAndDropsKeys) {
    MouseRun run("press left\npress right\nkey k\nrelease right\nrelease left\nkey z\n");
    pollinput();
    pollinput();
    waitrelease();
    EXPECT_EQ(run.polls(), 5);
    EXPECT_EQ(input.buttons, 0);
    EXPECT_EQ(input.eventflags, EV_LRELEASE);
    EXPECT_EQ(input.eventkey, 0);
}

TEST(Waits, WaitButtonThrowsKeysAway) {
    MouseRun run("key a\nmove 5 5\nkey b\npress right\nkey c\n");
    waitbutton();
    EXPECT_EQ(run.polls(), 4);
    EXPECT_EQ(input.eventflags, EV_RPRESS);
    EXPECT_EQ(input.eventkey, 0);
    EXPECT_EQ(pollinput(), EV_KEY); // keys after the press are kept
    EXPECT_EQ(input.eventkey, 'c');
}

TEST(Waits, WaitPressStopsAtAKeyOrAPress) {
    MouseRun run("move 5 5\npress left\nrelease left\nmove 9 9\nkey q\n");
    waitpress();
    EXPECT_EQ(run.polls(), 2);
    EXPECT_EQ(input.eventflags, EV_LPRESS);
    // The press is still the current event, so this wait returns without polling. The next poll
    // replaces it, and the move and key q bring the count to five.
    waitpress();
    EXPECT_EQ(run.polls(), 2);
    pollinput();
    waitpress();
    EXPECT_EQ(run.polls(), 5);
    EXPECT_EQ(input.eventflags, EV_KEY);
    EXPECT_EQ(input.eventkey, 'q');
}

TEST(Waits, WaitButtonReturnsAtOnceAfterAPress) {
    MouseRun run("press left\n");
    pollinput();
    waitbutton();
    EXPECT_EQ(run.polls(), 1);
}

} // namespace
