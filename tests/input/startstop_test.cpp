/*
 * Checks starting and stopping input on a headless host: which modes startinput accepts, what
 * state it sets up, and what stopinput gives back. Each test builds a HeadlessRun before it calls
 * startinput, then reads the outcome from return values, the shared input and display records, the
 * adapter or the keyboard intercept. The inputmode field tells never started, running and stopped
 * apart.
 */
#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "platform/adapter/adapter.h"
#include "platform/keyboard/keyboard.h"
#include "support/headless.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Only its address matters: tests install it before startinput and later compare it with what
// setintercept returns.
bool earlierintercept(std::uint8_t) {
    return true;
}

TEST(StartInput, WithoutAMouseMouseModeIsRefusedAndKeyboardModeWorks) {
    testsupport::HeadlessRun run("", {.mouse = false});
    EXPECT_EQ(startinput(INPUT_MOUSE), 0);
    EXPECT_EQ(input.inputmode, INPUT_NEVER_STARTED);
    EXPECT_EQ(startinput(INPUT_KEYBOARD), 1);
    EXPECT_EQ(input.inputmode, INPUT_KEYBOARD);
}

TEST(StartInput, OnlyModesZeroAndOneExist) {
    testsupport::HeadlessRun run("wait 1\n");
    EXPECT_EQ(startinput(2), 0);
    EXPECT_EQ(startinput(-1), 0);
    EXPECT_EQ(input.inputmode, INPUT_NEVER_STARTED);
}

TEST(StartInput, WhileRunningReturnsOneAndKeepsTheMode) {
    testsupport::HeadlessRun run("wait 1\n");
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    EXPECT_EQ(startinput(INPUT_KEYBOARD), 1);
    EXPECT_EQ(input.inputmode, INPUT_MOUSE);
}

TEST(StartInput, SetsTheGraphicsModeAndCentresTheHiddenPointer) {
    testsupport::HeadlessRun run("wait 1\n");
    ASSERT_FALSE(display.videoactive);
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    EXPECT_TRUE(display.videoactive);
    EXPECT_TRUE(adapter::unchained());
    EXPECT_EQ(input.hidecount, 1);
    pollinput();
    EXPECT_EQ(input.pointerx, 160);
    EXPECT_EQ(input.pointery, 100);
    EXPECT_EQ(input.buttons, 0);
}

TEST(StopInput, GivesTheKeyboardInterceptBack) {
    testsupport::HeadlessRun run("", {.mouse = false});
    keyboard::setintercept(earlierintercept);
    ASSERT_EQ(startinput(INPUT_KEYBOARD), 1);
    stopinput();
    EXPECT_EQ(input.inputmode, INPUT_STOPPED);
    // setintercept returns the handler it replaces, so passing nullptr reads and clears it in one
    // call.
    EXPECT_EQ(keyboard::setintercept(nullptr), &earlierintercept);
}

TEST(StopInput, TakesThePointerOffAndMouseEventsNoLongerArrive) {
    testsupport::HeadlessRun run("move 20 20\nmove 30 30\n");
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    showpointer();
    ASSERT_EQ(adapter::pixel(0, 160, 100), 15);
    stopinput();
    EXPECT_EQ(adapter::pixel(0, 160, 100), 0);
    EXPECT_GE(input.hidecount, 1);
    pollinput();
    EXPECT_EQ(input.pointerx, 160);
    // A stop when already stopped must not hinder the next start. The poll after that start gives
    // 30, not 20, so the first move was used up earlier without moving the pointer.
    stopinput();
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    pollinput();
    EXPECT_EQ(input.pointerx, 30);
}

// Runs in a child process because std::exit ends it. The run is static since std::exit does not
// destroy automatic objects. Exit code 7 means the earlier intercept was back, 8 that it was not.
TEST(StopInput, RunsAtExit) {
    EXPECT_EXIT(
        {
            // Registered first, so it runs after the exit-time stop.
            std::atexit(
                [] { std::_Exit(keyboard::setintercept(nullptr) == &earlierintercept ? 7 : 8); });
            static testsupport::HeadlessRun run("", {.mouse = false});
            keyboard::setintercept(earlierintercept);
            startinput(INPUT_KEYBOARD);
            std::exit(0);
        },
        ::testing::ExitedWithCode(7), "");
}

} // namespace
