#include <gtest/gtest.h>

#include "input/input.h"
#include "input/pointer.h"
#include "input/stephost.h"

namespace {

constexpr int LEFT = 1;
constexpr int RIGHT = 2;

struct MouseInput : ::testing::Test {
    StepHost host;
    void SetUp() override
    {
        ASSERT_EQ(startinput(INPUT_MOUSE), 1);
        pollinput();
    }
};

TEST_F(MouseInput, MoveAndLeftPressInOnePollGiveMovePlusPress)
{
    host.step([] {
        move(100, 50);
        setbuttons(LEFT);
    });
    EXPECT_EQ(pollinput(), EV_MOVE | EV_LPRESS);
    EXPECT_EQ(eventflags, 3);
    EXPECT_EQ(pointerx, 100);
    EXPECT_EQ(pointery, 50);
    EXPECT_EQ(buttons, LEFT);
}

TEST_F(MouseInput, PressAndReleaseBetweenTwoPollsGiveNothing)
{
    host.step([] {
        setbuttons(LEFT);
        setbuttons(0);
        setbuttons(RIGHT);
        setbuttons(0);
    });
    EXPECT_EQ(pollinput(), 0);
    EXPECT_EQ(buttons, 0);
}

TEST_F(MouseInput, ButtonChangesGiveTheirFlags)
{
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
        {LEFT | RIGHT, LEFT | RIGHT, 0},
    };
    for (const Case& c : cases) {
        host.step([&] { setbuttons(c.before); });
        pollinput();
        host.step([&] { setbuttons(c.after); });
        EXPECT_EQ(pollinput(), c.flags) << c.before << " -> " << c.after;
        EXPECT_EQ(buttons, c.after);
    }
}

TEST_F(MouseInput, QuietPollsGiveNoFlags)
{
    host.step([] { move(10, 20); });
    EXPECT_EQ(pollinput(), EV_MOVE);
    EXPECT_EQ(pollinput(), 0);
    host.step([] { move(10, 20); });
    EXPECT_EQ(pollinput(), 0);
}

TEST_F(MouseInput, PositionCoversTheWholeScreen)
{
    host.step([] { move(319, 199); });
    pollinput();
    EXPECT_EQ(pointerx, 319);
    EXPECT_EQ(pointery, 199);
    host.step([] { move(0, 0); });
    pollinput();
    EXPECT_EQ(pointerx, 0);
    EXPECT_EQ(pointery, 0);
}

TEST_F(MouseInput, SetPointerPosMovesTheDriversPositionToo)
{
    setpointerpos(101, 60);
    // The driver's next event reports the position it was given.
    host.step([] { setbuttons(LEFT); });
    EXPECT_EQ(pollinput() & EV_LPRESS, EV_LPRESS);
    EXPECT_EQ(pointerx, 101);
    EXPECT_EQ(pointery, 60);
}

TEST_F(MouseInput, PlacePointerIsSeenBeforeTheNextPoll)
{
    placepointer(40, 30);
    EXPECT_EQ(pointerx, 40);
    EXPECT_EQ(pointery, 30);
    host.step([] { setbuttons(LEFT); });
    pollinput();
    EXPECT_EQ(pointerx, 40);
    EXPECT_EQ(pointery, 30);
}

TEST_F(MouseInput, IdleHookSeesTheFlagsAndMayChangeThem)
{
    static int seen;
    seen = -1;
    idlehook = [](int flags) {
        seen = flags;
        eventflags = 0;
    };
    host.step([] { setbuttons(LEFT); });
    EXPECT_EQ(pollinput(), 0);
    EXPECT_EQ(seen, EV_LPRESS);
    EXPECT_EQ(eventflags, 0);
}

} // namespace
