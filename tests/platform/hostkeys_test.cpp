// Keys as the page reports them (KeyboardEvent.code and .key) through the
// key table the window shares.
#include "platform/keyboard/hostkeys.h"
#include "platform/keyboard/keyboard.h"
#include "platform/webhost/webkeys.h"

#include <gtest/gtest.h>

#include <string>

using namespace keyboard;

namespace {

constexpr hostmodifiers NONE{};
constexpr hostmodifiers SHIFT{.shift = true};
constexpr hostmodifiers CTRL{.ctrl = true};
constexpr hostmodifiers ALT{.alt = true};
constexpr hostmodifiers CAPS{.capslock = true};
constexpr hostmodifiers SHIFTCAPS{.shift = true, .capslock = true};

// One row of the table: code names the physical key, key is what the layout made of it, and the
// last two fields are the expected result. A character of 0 means the key is known by its scan
// code alone.
struct pagekey {
    const char* code;
    const char* key;
    hostmodifiers modifiers;
    int character;
    int scancode;
};

} // namespace

class PageKeys : public ::testing::TestWithParam<pagekey> {};

// Runs once per table row. The ASSERT ends a row that gave no key, so the zeros in pc are not
// compared as if they were a result; the streamed code and key tell which row failed.
TEST_P(PageKeys, GiveThePcCharacterAndScanCode) {
    const pagekey& c = GetParam();
    pckey pc{};
    ASSERT_TRUE(webhost::pckey(c.code, c.key, c.modifiers, pc)) << c.code << " " << c.key;
    EXPECT_EQ(pc.character, c.character) << c.code << " " << c.key;
    EXPECT_EQ(pc.scancode, c.scancode) << c.code << " " << c.key;
}

// Rows differ in one input where they can, to show what decides the result. Tab gives 9 but
// Shift+Tab gives 0 with the same scan code, and Ctrl+C gives 3, which is 'C' (67) less 64. The
// two bytes C3 B6 are one UTF-8 character outside ASCII, so the code "Semicolon" supplies ';'
// instead. Keypad 4 as a digit has the scan code of the 4 in the top row, not that of the left
// arrow.
INSTANTIATE_TEST_SUITE_P(
    Table, PageKeys,
    ::testing::Values(
        pagekey{"Enter", "Enter", NONE, 13, SCAN_ENTER},
        pagekey{"NumpadEnter", "Enter", NONE, 13, SCAN_ENTER},
        pagekey{"Escape", "Escape", NONE, 27, SCAN_ESC}, pagekey{"Tab", "Tab", NONE, 9, SCAN_TAB},
        pagekey{"Tab", "Tab", SHIFT, 0, SCAN_TAB}, pagekey{"F1", "F1", NONE, 0, SCAN_F1},
        pagekey{"F10", "F10", NONE, 0, 0x44}, pagekey{"F12", "F12", NONE, 0, SCAN_F12},
        pagekey{"ArrowLeft", "ArrowLeft", NONE, 0, SCAN_LEFT},
        pagekey{"PageDown", "PageDown", NONE, 0, SCAN_PGDN},
        pagekey{"AltLeft", "Alt", ALT, 0, SCAN_ALT},
        pagekey{"ShiftRight", "Shift", SHIFT, 0, SCAN_RSHIFT},
        // Characters: what the layout typed, Shift and Caps Lock as on a PC.
        pagekey{"KeyA", "a", NONE, 'a', 0x1E}, pagekey{"KeyA", "A", SHIFT, 'A', 0x1E},
        pagekey{"KeyA", "A", CAPS, 'A', 0x1E}, pagekey{"KeyA", "a", SHIFTCAPS, 'a', 0x1E},
        pagekey{"Digit1", "!", SHIFT, '!', 0x02}, pagekey{"Semicolon", ":", SHIFT, ':', 0x27},
        pagekey{"Digit1", "1", CAPS, '1', 0x02}, pagekey{"Space", " ", NONE, ' ', SCAN_SPACE},
        pagekey{"KeyC", "c", CTRL, 3, 0x2E}, pagekey{"KeyX", "x", ALT, 0, 0x2D},
        // A character of another layout: the key's place on the PC layout.
        pagekey{"Semicolon", "\xC3\xB6", NONE, ';', 0x27}, pagekey{"KeyQ", "Dead", NONE, 'q', 0x10},
        // The keypad: digits with Num Lock (key says which), cursor keys without.
        pagekey{"Numpad4", "4", NONE, '4', 0x05},
        pagekey{"Numpad4", "ArrowLeft", NONE, 0, SCAN_LEFT},
        pagekey{"NumpadDecimal", "Delete", NONE, 0, SCAN_DEL},
        pagekey{"NumpadDivide", "/", NONE, '/', 0x35},
        pagekey{"NumpadSubtract", "-", NONE, '-', 0x4A}));

// The TEST_P rows run under the name Table/PageKeys, so this plain TEST can share the suite name.
TEST(PageKeys, KeysThePcHasNoCodeForGiveNothing) {
    pckey pc{};
    EXPECT_FALSE(webhost::pckey("MetaLeft", "Meta", NONE, pc));
    EXPECT_FALSE(webhost::pckey("Numpad5", "Clear", NONE, pc)) << "keypad 5 without Num Lock";
    // Also a non-ASCII character, but unlike "Semicolon" above, this code has no place in the
    // table to fall back on.
    EXPECT_FALSE(webhost::pckey("IntlBackslash", "\xC2\xA7", NONE, pc));
    EXPECT_FALSE(webhost::pckey("", "", NONE, pc));
}
