// Keys as the page reports them (KeyboardEvent.code and .key) through the
// key table the window shares.
#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard/hostkeys.h"
#include "platform/keyboard/keyboard.h"
#include "platform/webhost/webkeys.h"

using namespace keyboard;

namespace {

constexpr HostModifiers NONE{};
constexpr HostModifiers SHIFT{.shift = true};
constexpr HostModifiers CTRL{.ctrl = true};
constexpr HostModifiers ALT{.alt = true};
constexpr HostModifiers CAPS{.capslock = true};
constexpr HostModifiers SHIFTCAPS{.shift = true, .capslock = true};

struct PageKey {
    const char* code;
    const char* key;
    HostModifiers modifiers;
    int character;
    int scancode;
};

} // namespace

class PageKeys : public ::testing::TestWithParam<PageKey> {};

TEST_P(PageKeys, GiveThePcCharacterAndScanCode) {
    const PageKey& c = GetParam();
    PcKey pc{};
    ASSERT_TRUE(webhost::pckey(c.code, c.key, c.modifiers, pc)) << c.code << " " << c.key;
    EXPECT_EQ(pc.character, c.character) << c.code << " " << c.key;
    EXPECT_EQ(pc.scancode, c.scancode) << c.code << " " << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageKeys,
    ::testing::Values(
        PageKey{"Enter", "Enter", NONE, 13, SCAN_ENTER},
        PageKey{"NumpadEnter", "Enter", NONE, 13, SCAN_ENTER},
        PageKey{"Escape", "Escape", NONE, 27, SCAN_ESC}, PageKey{"Tab", "Tab", NONE, 9, SCAN_TAB},
        PageKey{"Tab", "Tab", SHIFT, 0, SCAN_TAB}, PageKey{"F1", "F1", NONE, 0, SCAN_F1},
        PageKey{"F10", "F10", NONE, 0, 0x44}, PageKey{"F12", "F12", NONE, 0, SCAN_F12},
        PageKey{"ArrowLeft", "ArrowLeft", NONE, 0, SCAN_LEFT},
        PageKey{"PageDown", "PageDown", NONE, 0, SCAN_PGDN},
        PageKey{"AltLeft", "Alt", ALT, 0, SCAN_ALT},
        PageKey{"ShiftRight", "Shift", SHIFT, 0, SCAN_RSHIFT},
        // Characters: what the layout typed, Shift and Caps Lock as on a PC.
        PageKey{"KeyA", "a", NONE, 'a', 0x1E}, PageKey{"KeyA", "A", SHIFT, 'A', 0x1E},
        PageKey{"KeyA", "A", CAPS, 'A', 0x1E}, PageKey{"KeyA", "a", SHIFTCAPS, 'a', 0x1E},
        PageKey{"Digit1", "!", SHIFT, '!', 0x02}, PageKey{"Semicolon", ":", SHIFT, ':', 0x27},
        PageKey{"Digit1", "1", CAPS, '1', 0x02}, PageKey{"Space", " ", NONE, ' ', SCAN_SPACE},
        PageKey{"KeyC", "c", CTRL, 3, 0x2E}, PageKey{"KeyX", "x", ALT, 0, 0x2D},
        // A character of another layout: the key's place on the PC layout.
        PageKey{"Semicolon", "\xC3\xB6", NONE, ';', 0x27}, PageKey{"KeyQ", "Dead", NONE, 'q', 0x10},
        // The keypad: digits with Num Lock (key says which), cursor keys without.
        PageKey{"Numpad4", "4", NONE, '4', 0x05},
        PageKey{"Numpad4", "ArrowLeft", NONE, 0, SCAN_LEFT},
        PageKey{"NumpadDecimal", "Delete", NONE, 0, SCAN_DEL},
        PageKey{"NumpadDivide", "/", NONE, '/', 0x35},
        PageKey{"NumpadSubtract", "-", NONE, '-', 0x4A}));

TEST(PageKeys, KeysThePcHasNoCodeForGiveNothing) {
    PcKey pc{};
    EXPECT_FALSE(webhost::pckey("MetaLeft", "Meta", NONE, pc));
    EXPECT_FALSE(webhost::pckey("Numpad5", "Clear", NONE, pc)) << "keypad 5 without Num Lock";
    EXPECT_FALSE(webhost::pckey("IntlBackslash", "\xC2\xA7", NONE, pc));
    EXPECT_FALSE(webhost::pckey("", "", NONE, pc));
}
