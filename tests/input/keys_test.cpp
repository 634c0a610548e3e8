#include <gtest/gtest.h>

#include "input/input.h"
#include "input/stephost.h"

namespace {

struct Key {
    const char* name;
    std::uint8_t character;
    std::uint8_t scancode;
    int eventkey;
};

const Key KEYS[] = {
    {"Esc", 27, keyboard::SCAN_ESC, 27},
    {"Enter", 13, keyboard::SCAN_ENTER, 13},
    {"a", 'a', 0x1E, 'a'},
    {"character 255", 255, 0x1E, 255},
    {"F1", 0, keyboard::SCAN_F1, -59},
    {"F12", 0, keyboard::SCAN_F12, -0x86},
    {"Up", 0, keyboard::SCAN_UP, -72},
    {"Left", 0, keyboard::SCAN_LEFT, -75},
    {"Del", 0, keyboard::SCAN_DEL, -83},
};

TEST(Keys, MouseModeGivesCharactersOrMinusTheScanCode)
{
    StepHost host;
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    for (const Key& k : KEYS) {
        host.step([&] { typekey(k.character, k.scancode); });
        EXPECT_EQ(pollinput(), EV_KEY) << k.name;
        EXPECT_EQ(eventkey, k.eventkey) << k.name;
    }
    EXPECT_EQ(pollinput(), 0);
    EXPECT_EQ(eventkey, 0);
}

TEST(Keys, KeyboardModeSwallowsArrowsButPassesOtherKeys)
{
    StepHost host(false);
    ASSERT_EQ(startinput(INPUT_KEYBOARD), 1);
    pollinput();
    const std::uint8_t arrows[] = {keyboard::SCAN_LEFT, keyboard::SCAN_RIGHT, keyboard::SCAN_UP,
                                   keyboard::SCAN_DOWN};
    for (std::uint8_t scancode : arrows) {
        host.step([&] { typekey(0, scancode); });
        EXPECT_EQ(pollinput() & EV_KEY, 0) << int(scancode);
        EXPECT_EQ(eventkey, 0) << int(scancode);
    }
    host.step([] { typekey(0, keyboard::SCAN_F1); });
    EXPECT_EQ(pollinput(), EV_KEY);
    EXPECT_EQ(eventkey, -59);
    host.step([] { typekey(27, keyboard::SCAN_ESC); });
    EXPECT_EQ(pollinput(), EV_KEY);
    EXPECT_EQ(eventkey, 27);
}

TEST(Keys, OnePollReadsOneKey)
{
    StepHost host;
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    host.step([] {
        typekey(0, keyboard::SCAN_F1);
        typekey('x', 0x2D);
    });
    EXPECT_EQ(pollinput(), EV_KEY);
    EXPECT_EQ(eventkey, -59);
    EXPECT_EQ(pollinput(), EV_KEY);
    EXPECT_EQ(eventkey, 'x');
    EXPECT_EQ(pollinput(), 0);
}

TEST(Keys, ClearKeyForgetsOnlyTheKey)
{
    StepHost host;
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    pollinput();
    host.step([] {
        move(20, 30);
        setbuttons(1);
        typekey('q', 0x10);
    });
    EXPECT_EQ(pollinput(), EV_MOVE | EV_LPRESS | EV_KEY);
    clearkey();
    EXPECT_EQ(eventflags, EV_MOVE | EV_LPRESS);
    EXPECT_EQ(eventkey, 0);
}

} // namespace
