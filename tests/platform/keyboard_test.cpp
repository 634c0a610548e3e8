/*
 * Feeds key presses and releases to the keyboard layer as a host would and checks what a program
 * then reads, what the intercept is shown and which shift flags are set. Keys pass through the
 * intercept into a buffer that drain empties, while storekey goes straight to the buffer. The
 * buffer, flags, intercept and the list seen outlive a test and are not reset here, so the exact
 * expectations need each test to start in a fresh process.
 */
#include "platform/keyboard/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace keyboard;

namespace {

std::vector<int> seen;
// Returning false swallows the key. Only the make codes of the two arrows match; their break codes
// pass.
bool swallowarrows(std::uint8_t code) {
    seen.push_back(code);
    return code != SCAN_UP && code != SCAN_DOWN;
}

std::string drain() {
    std::string out;
    while (keywaiting())
        out += static_cast<char>(readchar());
    return out;
}

} // namespace

TEST(Keyboard, AnExtendedKeyReadsAsZeroThenItsScanCode) {
    hostkeydown('a', 0x1E);
    hostkeydown(0, SCAN_F1);
    hostkeydown(0xE0, SCAN_DEL);
    hostkeydown(27, SCAN_ESC);
    // The length is given because the string holds zeros, at which a plain literal would end. Del
    // arrives with 0xE0 but also reads as zero first.
    EXPECT_EQ(drain(), std::string("a\0\x3B\0\x53\x1B", 6));
    EXPECT_EQ(readchar(), 0) << "empty buffer";
}

TEST(Keyboard, TheBufferHoldsSixteenKeysAndDropsTheRest) {
    for (int i = 0; i < 20; ++i)
        hostkeydown(static_cast<std::uint8_t>('A' + i), 0x10);
    EXPECT_EQ(drain(), "ABCDEFGHIJKLMNOP");
    hostkeydown('z', 0x2C);
    EXPECT_EQ(drain(), "z") << "room again once read";
}

TEST(Keyboard, AStoredKeyQueuesBehindTypedOnesUnseenByTheInterceptUntilTheBufferIsFull) {
    setintercept(swallowarrows);
    hostkeydown('a', 0x1E);
    EXPECT_TRUE(storekey(0, SCAN_UP)) << "stored, not typed: the intercept does not swallow it";
    EXPECT_TRUE(storekey('b', 0));
    EXPECT_EQ(seen, std::vector<int>{0x1E});
    // The literal is split because \x48b would be read as one hexadecimal escape.
    EXPECT_EQ(drain(), std::string("a\0\x48"
                                   "b",
                                   4));
    setintercept(nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(storekey('x', 0));
    EXPECT_FALSE(storekey('y', 0));
    EXPECT_EQ(drain(), std::string(16, 'x'));
}

TEST(Keyboard, TheInterceptSeesMakeAndBreakCodesAndMaySwallow) {
    setintercept(swallowarrows);
    hostkeydown(0, SCAN_UP);
    hostkeyup(SCAN_UP);
    hostkeydown(0, SCAN_LEFT);
    hostkeydown(0, SCAN_ALT);
    hostkeyup(SCAN_ALT);
    hostkeydown(0, SCAN_F12);
    // A break code is the make code plus 0x80: 0x48 gives 0xC8.
    EXPECT_EQ(seen, (std::vector<int>{0x48, 0xC8, 0x4B, 0x38, 0xB8, 0x58}));
    // F12 is shown to the intercept as 0x58 but read back as 0x86.
    EXPECT_EQ(drain(), std::string("\0\x4B\0\x86", 4)) << "arrow up swallowed, Alt stores nothing";
}

TEST(Keyboard, SetInterceptReturnsThePreviousHandler) {
    EXPECT_EQ(setintercept(swallowarrows), nullptr);
    EXPECT_EQ(setintercept(nullptr), &swallowarrows);
    hostkeydown(0, SCAN_UP);
    EXPECT_TRUE(keywaiting());
}

TEST(Keyboard, ShiftKeysSetTheShiftFlagsWhileTheyAreHeld) {
    hostkeydown(0, SCAN_CTRL);
    hostkeydown(0, SCAN_LSHIFT);
    EXPECT_EQ(shiftflags(), SHIFT_CTRL | SHIFT_LEFTSHIFT);
    hostkeydown(26, 0x2C);
    EXPECT_EQ(drain(), "\x1A") << "the key itself is stored, the shift keys are not";
    hostkeyup(SCAN_LSHIFT);
    EXPECT_EQ(shiftflags(), SHIFT_CTRL);
    hostkeydown(0, SCAN_RSHIFT);
    hostkeydown(0, SCAN_ALT);
    hostkeyup(SCAN_CTRL);
    EXPECT_EQ(shiftflags(), SHIFT_RIGHTSHIFT | SHIFT_ALT);
    // swallowarrows lets both releases through, and the flags still clear with an intercept set.
    setintercept(swallowarrows);
    hostkeyup(SCAN_RSHIFT);
    hostkeyup(SCAN_ALT);
    EXPECT_EQ(shiftflags(), 0);
}
