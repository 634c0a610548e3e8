#include "platform/keyboard/hostkeys.h"

#include <array>

#include "platform/keyboard/keyboard.h"

namespace keyboard {

namespace {

struct Code {
    HostKey key;
    PcKey pc;
};

constexpr std::array<Code, 33> NAMED{{
    {HostKey::Enter, {13, SCAN_ENTER}},
    {HostKey::KeypadEnter, {13, SCAN_ENTER}},
    {HostKey::Escape, {27, SCAN_ESC}},
    {HostKey::Backspace, {8, SCAN_BACKSPACE}},
    {HostKey::Tab, {9, SCAN_TAB}},
    {HostKey::F1, {0, SCAN_F1}},
    {HostKey::F2, {0, 0x3C}},
    {HostKey::F3, {0, 0x3D}},
    {HostKey::F4, {0, 0x3E}},
    {HostKey::F5, {0, 0x3F}},
    {HostKey::F6, {0, 0x40}},
    {HostKey::F7, {0, 0x41}},
    {HostKey::F8, {0, 0x42}},
    {HostKey::F9, {0, 0x43}},
    {HostKey::F10, {0, 0x44}},
    {HostKey::F11, {0, SCAN_F11}},
    {HostKey::F12, {0, SCAN_F12}},
    {HostKey::Up, {0, SCAN_UP}},
    {HostKey::Down, {0, SCAN_DOWN}},
    {HostKey::Left, {0, SCAN_LEFT}},
    {HostKey::Right, {0, SCAN_RIGHT}},
    {HostKey::Home, {0, SCAN_HOME}},
    {HostKey::End, {0, SCAN_END}},
    {HostKey::PageUp, {0, SCAN_PGUP}},
    {HostKey::PageDown, {0, SCAN_PGDN}},
    {HostKey::Insert, {0, SCAN_INS}},
    {HostKey::Delete, {0, SCAN_DEL}},
    {HostKey::LeftAlt, {0, SCAN_ALT}},
    {HostKey::RightAlt, {0, SCAN_ALT}},
    {HostKey::LeftShift, {0, SCAN_LSHIFT}},
    {HostKey::RightShift, {0, SCAN_RSHIFT}},
    {HostKey::LeftCtrl, {0, SCAN_CTRL}},
    {HostKey::RightCtrl, {0, SCAN_CTRL}},
}};

// The keypad's own keys, the same with or without Num Lock.
constexpr std::array<Code, 3> KEYPAD_OPERATORS{{
    {HostKey::KeypadMinus, {'-', 0x4A}},
    {HostKey::KeypadPlus, {'+', 0x4E}},
    {HostKey::KeypadMultiply, {'*', 0x37}},
}};

// The keypad without Num Lock: the cursor keys (5 gives none).
constexpr std::array<Code, 10> KEYPAD_CURSOR{{
    {HostKey::Keypad0, {0, SCAN_INS}},
    {HostKey::Keypad1, {0, SCAN_END}},
    {HostKey::Keypad2, {0, SCAN_DOWN}},
    {HostKey::Keypad3, {0, SCAN_PGDN}},
    {HostKey::Keypad4, {0, SCAN_LEFT}},
    {HostKey::Keypad6, {0, SCAN_RIGHT}},
    {HostKey::Keypad7, {0, SCAN_HOME}},
    {HostKey::Keypad8, {0, SCAN_UP}},
    {HostKey::Keypad9, {0, SCAN_PGUP}},
    {HostKey::KeypadPeriod, {0, SCAN_DEL}},
}};

bool lookup(const auto& table, HostKey key, PcKey& pc) {
    for (const Code& c : table) {
        if (c.key == key) {
            pc = c.pc;
            return true;
        }
    }
    return false;
}

// What a keypad key types with Num Lock on.
char keypadcharacter(HostKey key) {
    if (key == HostKey::KeypadDivide) return '/';
    if (key == HostKey::KeypadPeriod) return '.';
    return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(HostKey::Keypad0)));
}

} // namespace

bool pckeyfor(HostKey key, const HostModifiers& modifiers, PcKey& pc) {
    if (lookup(NAMED, key, pc)) {
        // Shift+Tab has no character of its own.
        if (key == HostKey::Tab && modifiers.shift) pc.character = 0;
        return true;
    }
    if (lookup(KEYPAD_OPERATORS, key, pc)) return true;
    if (key != HostKey::KeypadDivide && !modifiers.numlock) return lookup(KEYPAD_CURSOR, key, pc);
    return pckeyfor(keypadcharacter(key), modifiers, pc);
}

bool pckeyfor(char unshifted, const HostModifiers& modifiers, PcKey& pc) {
    std::uint8_t scan = 0;
    if (unshifted < 32 || unshifted > 126 || !scancodefor(unshifted, scan)) return false;
    const bool letter = unshifted >= 'a' && unshifted <= 'z';
    char c = unshifted;
    if (modifiers.shift != (letter && modifiers.capslock)) c = shiftedcharacter(c);
    if (modifiers.alt) {
        pc = PcKey{0, scan}; // Alt+key: an extended key
    } else if (modifiers.ctrl && letter) {
        pc = PcKey{static_cast<std::uint8_t>(c & 0x1F), scan};
    } else {
        pc = PcKey{static_cast<std::uint8_t>(c), scan};
    }
    return true;
}

} // namespace keyboard
