/*
 * Checks how keys reach the caller through input.eventkey: a key with a character gives that
 * character, any other key minus its scan code. A poll reads at most one key and the next poll
 * replaces it. In keyboard mode the arrows are turned into pointer moves and are not reported as
 * keys.
 */
#include "input/input.h"
#include "input/state.h"
#include "input/steps.h"
#include "support/headless.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Key {
    const char* name;
    int eventkey;
};

// Positive values are characters, negative ones scan codes: F1 has scan code 59 and no character,
// so it gives -59.
const Key KEYS[] = {
    {"Esc", 27},    {"Enter", 13}, {"a", 'a'},    {"Z", 'Z'},    {"F1", -59},  {"F10", -68},
    {"F12", -0x86}, {"Up", -72},   {"Left", -75}, {"Home", -71}, {"Del", -83},
};

std::string tapping(const Key* keys, std::size_t n) {
    std::string script;
    for (std::size_t i = 0; i < n; ++i)
        script += std::string("key ") + keys[i].name + "\n";
    return script;
}

TEST(Keys, MouseModeGivesCharactersOrMinusTheScanCode) {
    // The wait at the end adds a poll without a key, which must set eventkey back to 0 instead of
    // keeping the last one.
    testsupport::HeadlessRun run(tapping(KEYS, std::size(KEYS)) + "wait 1\n");
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    for (const Key& k : KEYS) {
        EXPECT_EQ(pollinput(), EV_KEY) << k.name;
        EXPECT_EQ(input.eventkey, k.eventkey) << k.name;
    }
    EXPECT_EQ(pollinput(), 0);
    EXPECT_EQ(input.eventkey, 0);
}

TEST(Keys, KeyboardModeSwallowsArrowsButPassesOtherKeys) {
    testsupport::HeadlessRun run("key Left\nkey Right\nkey Up\nkey Down\nkey F1\nkey Esc\n",
                                 {.mouse = false});
    ASSERT_EQ(startinput(INPUT_KEYBOARD), 1);
    for (const char* arrow : {"Left", "Right", "Up", "Down"}) {
        EXPECT_EQ(pollinput(), EV_MOVE) << arrow;
        EXPECT_EQ(input.eventkey, 0) << arrow;
    }
    EXPECT_EQ(pollinput(), EV_KEY);
    EXPECT_EQ(input.eventkey, -59);
    EXPECT_EQ(pollinput(), EV_KEY);
    EXPECT_EQ(input.eventkey, 27);
}

TEST(Keys, OnePollReadsOneKey) {
    testsupport::FakeHost host;
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    // Both keys are waiting before the first poll; the second must be kept for the next poll, not
    // lost. A character of 0 marks a key that has none.
    host.step([] {
        typekey(0, keyboard::SCAN_F1);
        typekey('x', 0x2D);
    });
    EXPECT_EQ(pollinput(), EV_KEY);
    EXPECT_EQ(input.eventkey, -59);
    EXPECT_EQ(pollinput(), EV_KEY);
    EXPECT_EQ(input.eventkey, 'x');
    EXPECT_EQ(pollinput(), 0);
}

TEST(Keys, ClearKeyForgetsOnlyTheKey) {
    testsupport::FakeHost host;
    ASSERT_EQ(startinput(INPUT_MOUSE), 1);
    pollinput();
    host.step([] {
        move(20, 30);
        setbuttons(1);
        typekey('q', 0x10);
    });
    EXPECT_EQ(pollinput(), EV_MOVE | EV_LPRESS | EV_KEY);
    // Takes EV_KEY out of the flags and sets the key to 0, while the move and the press of the
    // same poll stay.
    clearkey();
    EXPECT_EQ(input.eventflags, EV_MOVE | EV_LPRESS);
    EXPECT_EQ(input.eventkey, 0);
}

} // namespace
