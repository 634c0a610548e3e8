#include <gtest/gtest.h>

#include "input/input.h"
#include "input/stephost.h"

namespace {

struct Waits : ::testing::Test {
    StepHost host;
    void SetUp() override
    {
        ASSERT_EQ(startinput(INPUT_MOUSE), 1);
        pollinput();
        host.pumps = 0;
    }
};

TEST_F(Waits, WaitReleaseWithoutAButtonDoesNotPoll)
{
    static int hookcalls;
    idlehook = [](int) { ++hookcalls; };
    waitrelease();
    EXPECT_EQ(host.pumps, 0);
    EXPECT_EQ(hookcalls, 0);
}

TEST_F(Waits, WaitReleasePollsUntilTheButtonsAreUpAndDropsKeys)
{
    host.step([] { setbuttons(3); });
    pollinput();
    host.pumps = 0;
    host.step([] { typekey('k', 0x25); });
    host.step([] { setbuttons(1); });
    host.step([] { setbuttons(0); });
    host.step([] { typekey('z', 0x2C); });
    waitrelease();
    EXPECT_EQ(host.pumps, 3);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(eventflags, EV_LRELEASE);
    EXPECT_EQ(eventkey, 0);
}

TEST_F(Waits, WaitButtonThrowsKeysAway)
{
    host.step([] { typekey('a', 0x1E); });
    host.step([] { move(5, 5); });
    host.step([] {
        typekey('b', 0x30);
        setbuttons(2);
    });
    host.step([] { typekey('c', 0x2E); });
    waitbutton();
    EXPECT_EQ(host.pumps, 3);
    EXPECT_EQ(eventflags, EV_RPRESS);
    EXPECT_EQ(eventkey, 0);
    EXPECT_EQ(pollinput(), EV_KEY); // later keys are kept
    EXPECT_EQ(eventkey, 'c');
}

TEST_F(Waits, WaitPressStopsAtAKeyOrAPress)
{
    host.step([] { move(5, 5); });
    host.step([] { setbuttons(1); });
    host.step([] { setbuttons(0); });
    host.step([] { typekey('q', 0x10); });
    waitpress();
    EXPECT_EQ(host.pumps, 2);
    EXPECT_EQ(eventflags, EV_LPRESS);
    waitpress();
    EXPECT_EQ(host.pumps, 2);
    pollinput();
    waitpress();
    EXPECT_EQ(host.pumps, 4);
    EXPECT_EQ(eventkey, 'q');
}

TEST_F(Waits, WaitButtonReturnsAtOnceAfterAPress)
{
    host.step([] { setbuttons(1); });
    pollinput();
    waitbutton();
    EXPECT_EQ(host.pumps, 1);
}

} // namespace
