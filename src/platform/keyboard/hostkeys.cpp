/*
 * Turns a host's key and modifier state into a character and scan code pair. A key goes first
 * through the named table, then the keypad operators, then, without Num Lock, the cursor table;
 * whatever is left becomes a character and goes through the character overload, which finds the
 * scan code in the keymap and applies the modifiers. Nothing is kept between calls, and a false
 * return leaves the caller's pair unwritten.
 */
#include "platform/keyboard/hostkeys.h"

#include "platform/keyboard/keyboard.h"

#include <array>

namespace keyboard {

namespace {

struct keycode {
    hostkey key;
    pckey pc;
};

// Alt and Ctrl leave these entries as they are: Ctrl+Enter still gives character 13.
constexpr std::array<keycode, 33> NAMED{{
    {hostkey::Enter, {13, SCAN_ENTER}},
    {hostkey::KeypadEnter, {13, SCAN_ENTER}},
    {hostkey::Escape, {27, SCAN_ESC}},
    {hostkey::Backspace, {8, SCAN_BACKSPACE}},
    {hostkey::Tab, {9, SCAN_TAB}},
    {hostkey::F1, {0, SCAN_F1}},
    {hostkey::F2, {0, SCAN_F2}},
    {hostkey::F3, {0, SCAN_F3}},
    {hostkey::F4, {0, SCAN_F4}},
    {hostkey::F5, {0, SCAN_F5}},
    {hostkey::F6, {0, SCAN_F6}},
    {hostkey::F7, {0, SCAN_F7}},
    {hostkey::F8, {0, SCAN_F8}},
    {hostkey::F9, {0, SCAN_F9}},
    {hostkey::F10, {0, SCAN_F10}},
    {hostkey::F11, {0, SCAN_F11}},
    {hostkey::F12, {0, SCAN_F12}},
    {hostkey::Up, {0, SCAN_UP}},
    {hostkey::Down, {0, SCAN_DOWN}},
    {hostkey::Left, {0, SCAN_LEFT}},
    {hostkey::Right, {0, SCAN_RIGHT}},
    {hostkey::Home, {0, SCAN_HOME}},
    {hostkey::End, {0, SCAN_END}},
    {hostkey::PageUp, {0, SCAN_PGUP}},
    {hostkey::PageDown, {0, SCAN_PGDN}},
    {hostkey::Insert, {0, SCAN_INS}},
    {hostkey::Delete, {0, SCAN_DEL}},
    {hostkey::LeftAlt, {0, SCAN_ALT}},
    {hostkey::RightAlt, {0, SCAN_ALT}},
    {hostkey::LeftShift, {0, SCAN_LSHIFT}},
    {hostkey::RightShift, {0, SCAN_RSHIFT}},
    {hostkey::LeftCtrl, {0, SCAN_CTRL}},
    {hostkey::RightCtrl, {0, SCAN_CTRL}},
}};

// The keypad's own keys, the same with or without Num Lock.
constexpr std::array<keycode, 3> KEYPAD_OPERATORS{{
    {hostkey::KeypadMinus, {'-', SCAN_KEYPADMINUS}},
    {hostkey::KeypadPlus, {'+', SCAN_KEYPADPLUS}},
    {hostkey::KeypadMultiply, {'*', SCAN_KEYPADMULTIPLY}},
}};

// The keypad without Num Lock: the cursor keys (5 gives none).
constexpr std::array<keycode, 10> KEYPAD_CURSOR{{
    {hostkey::Keypad0, {0, SCAN_INS}},
    {hostkey::Keypad1, {0, SCAN_END}},
    {hostkey::Keypad2, {0, SCAN_DOWN}},
    {hostkey::Keypad3, {0, SCAN_PGDN}},
    {hostkey::Keypad4, {0, SCAN_LEFT}},
    {hostkey::Keypad6, {0, SCAN_RIGHT}},
    {hostkey::Keypad7, {0, SCAN_HOME}},
    {hostkey::Keypad8, {0, SCAN_UP}},
    {hostkey::Keypad9, {0, SCAN_PGUP}},
    {hostkey::KeypadPeriod, {0, SCAN_DEL}},
}};

bool lookup(const auto& table, hostkey key, pckey& pc) {
    for (const keycode& c : table) {
        if (c.key == key) {
            pc = c.pc;
            return true;
        }
    }
    return false;
}

// What a keypad key types with Num Lock on.
char keypadcharacter(hostkey key) {
    if (key == hostkey::KeypadDivide) return '/';
    if (key == hostkey::KeypadPeriod) return '.';
    // Relies on Keypad0 to Keypad9 standing in order in the enum: Keypad7 is 7 past Keypad0 and
    // gives '7'.
    return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(hostkey::Keypad0)));
}

} // namespace

bool pckeyfor(hostkey key, const hostmodifiers& modifiers, pckey& pc) {
    if (lookup(NAMED, key, pc)) {
        // Shift+Tab has no character of its own.
        if (key == hostkey::Tab && modifiers.shift) pc.character = 0;
        return true;
    }
    if (lookup(KEYPAD_OPERATORS, key, pc)) return true;
    // Divide skips the cursor table because it types '/' in either Num Lock state; keypad 5 has no
    // entry there and returns false.
    if (key != hostkey::KeypadDivide && !modifiers.numlock) return lookup(KEYPAD_CURSOR, key, pc);
    // The digit takes the scan code of the main keyboard's key: '7' gives 08h.
    return pckeyfor(keypadcharacter(key), modifiers, pc);
}

bool pckeyfor(char unshifted, const hostmodifiers& modifiers, pckey& pc) {
    std::uint8_t scan = 0;
    if (unshifted < 32 || unshifted > 126 || !scancodefor(unshifted, scan)) return false;
    const bool letter = unshifted >= 'a' && unshifted <= 'z';
    char c = unshifted;
    // Shift and Caps Lock cancel out on letters: 'a' with both stays 'a', while '1' with Caps Lock
    // alone stays '1'.
    if (modifiers.shift != (letter && modifiers.capslock)) c = shiftedcharacter(c);
    // Alt is tested first, so it wins over Ctrl. Ctrl keeps the low five bits, the same for either
    // case: 'c' (63h) and 'C' (43h) both give 3.
    if (modifiers.alt)
        pc = pckey{0, scan}; // Alt+key: an extended key
    else if (modifiers.ctrl && letter)
        pc = pckey{static_cast<std::uint8_t>(c & 0x1F), scan};
    else
        pc = pckey{static_cast<std::uint8_t>(c), scan};
    return true;
}

} // namespace keyboard
