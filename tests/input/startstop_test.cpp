#include <gtest/gtest.h>

#include <cstdlib>

#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/stephost.h"
#include "platform/adapter/adapter.h"

namespace {

bool earlierintercept(std::uint8_t)
{
    return true;
}

TEST(StartInput, WithoutAMouseMouseModeIsRefusedAndKeyboardModeWorks)
{
    StepHost host(false);
    EXPECT_EQ(startinput(INPUT_MOUSE), 0);
    EXPECT_EQ(inputmode, INPUT_NEVER_STARTED);
    EXPECT_EQ(startinput(INPUT_KEYBOARD), 1);
    EXPECT_EQ(inputmode, INPUT_KEYBOARD);
}

TEST(StartInput, OnlyModesZeroAndOneExist)
{
    StepHost host;
    EXPECT_EQ(startinput(2), 0);
    EXPECT_EQ(startinput(-1), 0);
    EXPECT_EQ(inputmode, INPUT_NEVER_STARTED);
}

TEST(StartInput, WhileRunningReturnsOneAndKeepsTheMode)
{
    StepHost host;
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    EXPECT_EQ(startinput(INPUT_KEYBOARD), 1);
    EXPECT_EQ(inputmode, INPUT_MOUSE);
}

TEST(StartInput, SetsTheGraphicsModeAndCentresTheHiddenPointer)
{
    StepHost host;
    ASSERT_FALSE(videoactive);
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    EXPECT_TRUE(videoactive);
    EXPECT_TRUE(adapter::unchained());
    EXPECT_EQ(hidecount, 1);
    pollinput();
    EXPECT_EQ(pointerx, 160);
    EXPECT_EQ(pointery, 100);
    EXPECT_EQ(buttons, 0);
}

TEST(StopInput, GivesTheKeyboardInterceptBack)
{
    StepHost host(false);
    keyboard::setintercept(earlierintercept);
    ASSERT_EQ(startinput(INPUT_KEYBOARD), 1);
    stopinput();
    EXPECT_EQ(inputmode, INPUT_STOPPED);
    EXPECT_EQ(keyboard::setintercept(nullptr), &earlierintercept);
}

TEST(StopInput, TakesThePointerOffAndMouseEventsNoLongerArrive)
{
    StepHost host;
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    showpointer();
    ASSERT_EQ(adapter::pixel(0, 160, 100), 15);
    stopinput();
    EXPECT_EQ(adapter::pixel(0, 160, 100), 0);
    EXPECT_GE(hidecount, 1);
    host.step([] { move(20, 20); });
    pollinput();
    EXPECT_EQ(pointerx, 160);
    stopinput();
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    host.step([] { move(20, 20); });
    pollinput();
    EXPECT_EQ(pointerx, 20);
}

TEST(StopInput, RunsAtExit)
{
    EXPECT_EXIT(
        {
            // Registered first, so it runs after the exit-time stop.
            std::atexit([] { std::_Exit(keyboard::setintercept(nullptr) == &earlierintercept ? 7 : 8); });
            static StepHost host(false);
            keyboard::setintercept(earlierintercept);
            startinput(INPUT_KEYBOARD);
            std::exit(0);
        },
        ::testing::ExitedWithCode(7), "");
}

} // namespace
