#include <gtest/gtest.h>

#include "input/input.h"
#include "input/pointer.h"
#include "input/screen.h"
#include "input/stephost.h"
#include "platform/adapter/adapter.h"

namespace {

struct KeyboardInput : ::testing::Test {
    StepHost host{false};
    void SetUp() override
    {
        ASSERT_EQ(startinput(INPUT_KEYBOARD), 1);
        pollinput();
    }
    // n presses of an arrow key, each delivered by its own poll.
    void press(std::uint8_t scancode, int n)
    {
        for (int i = 0; i < n; ++i) {
            host.step([=] { typekey(0, scancode); });
            pollinput();
        }
    }
};

TEST_F(KeyboardInput, ArrowsStepThreeBackAndFourForward)
{
    EXPECT_EQ(pointerx, 160);
    press(keyboard::SCAN_RIGHT, 5);
    EXPECT_EQ(pointerx, 180);
    press(keyboard::SCAN_LEFT, 5);
    EXPECT_EQ(pointerx, 165);
    EXPECT_EQ(pointery, 100);
    press(keyboard::SCAN_DOWN, 5);
    EXPECT_EQ(pointery, 120);
    press(keyboard::SCAN_UP, 5);
    EXPECT_EQ(pointery, 105);
    EXPECT_EQ(pointerx, 165);
}

TEST_F(KeyboardInput, ArrowsStopAtTheScreenEdges)
{
    struct Case {
        const char* what;
        int x, y;
        std::uint8_t scancode;
        int expectedx, expectedy;
    };
    const Case cases[] = {
        {"right from 315", 315, 50, keyboard::SCAN_RIGHT, 319, 50},
        {"right from 319", 319, 50, keyboard::SCAN_RIGHT, 319, 50},
        {"right from 316", 316, 50, keyboard::SCAN_RIGHT, 316, 50},
        {"left from 3", 3, 50, keyboard::SCAN_LEFT, 0, 50},
        {"left from 2", 2, 50, keyboard::SCAN_LEFT, 2, 50},
        {"left from 0", 0, 50, keyboard::SCAN_LEFT, 0, 50},
        {"down from 195", 50, 195, keyboard::SCAN_DOWN, 50, 199},
        {"down from 196", 50, 196, keyboard::SCAN_DOWN, 50, 196},
        {"up from 3", 50, 3, keyboard::SCAN_UP, 50, 0},
        {"up from 2", 50, 2, keyboard::SCAN_UP, 50, 2},
    };
    for (const Case& c : cases) {
        setpointerpos(c.x, c.y);
        press(c.scancode, 1);
        EXPECT_EQ(pointerx, c.expectedx) << c.what;
        EXPECT_EQ(pointery, c.expectedy) << c.what;
    }
}

TEST_F(KeyboardInput, AltHeldWithArrowsDragsLikeTheLeftButton)
{
    host.step([] { holdkey(keyboard::SCAN_ALT); });
    EXPECT_EQ(pollinput(), EV_LPRESS);
    EXPECT_EQ(buttons, 1);
    host.step([] { typekey(0, keyboard::SCAN_RIGHT); });
    EXPECT_EQ(pollinput(), EV_MOVE);
    host.step([] { typekey(0, keyboard::SCAN_DOWN); });
    EXPECT_EQ(pollinput(), EV_MOVE);
    EXPECT_EQ(buttons, 1);
    host.step([] { letgo(keyboard::SCAN_ALT); });
    EXPECT_EQ(pollinput(), EV_LRELEASE);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(pointerx, 164);
    EXPECT_EQ(pointery, 104);
}

TEST_F(KeyboardInput, RightShiftIsTheRightButton)
{
    host.step([] { holdkey(keyboard::SCAN_RSHIFT); });
    EXPECT_EQ(pollinput(), EV_RPRESS);
    EXPECT_EQ(buttons, 2);
    host.step([] { letgo(keyboard::SCAN_RSHIFT); });
    EXPECT_EQ(pollinput(), EV_RRELEASE);
    EXPECT_EQ(buttons, 0);
}

TEST_F(KeyboardInput, ArrowMovesTheShownPointerAsTheKeyArrives)
{
    showpointer();
    ASSERT_EQ(adapter::pixel(0, 160, 100), 15);
    host.step([] { typekey(0, keyboard::SCAN_RIGHT); });
    pollinput();
    EXPECT_EQ(adapter::pixel(0, 164, 100), 15);
    EXPECT_EQ(adapter::pixel(0, 160, 100), 0); // the old tip is gone
}

TEST_F(KeyboardInput, PointerIsDrawnEvenWhenTheRegistersWereLeftChanged)
{
    showpointer();
    // Latch writes (write mode 1) left selected, as if interrupted mid-copy.
    adapter::outport(adapter::GRAPHICS_INDEX, adapter::GC_MODE);
    adapter::outport(adapter::GRAPHICS_DATA, 0x41);
    host.step([] { typekey(0, keyboard::SCAN_DOWN); });
    pollinput();
    EXPECT_EQ(adapter::register_value(adapter::GRAPHICS_INDEX, adapter::GC_MODE), 0x40);
    EXPECT_EQ(adapter::pixel(0, 160, 100), 0);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            const int colour = ARROW_ROWS[row][col];
            if (colour != 0) {
                EXPECT_EQ(adapter::pixel(0, 160 - ARROW_HOTX + col, 104 + row), colour) << col << "," << row;
            }
        }
}

} // namespace
