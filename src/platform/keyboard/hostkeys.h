// The keys of a real keyboard as a host reports them, turned into PC
// characters and scan codes. Every host maps its own key identities onto
// HostKey (or onto the character a key types) and asks here, so that the
// window and the page give the program the same keys.
#pragma once

#include "platform/keyboard/keymap.h"

#include <cstdint>

namespace keyboard {

// Keys that type no character of their own, or whose code depends on more
// than the character (the keypad).
enum class hostkey : std::uint8_t {
    Enter,
    KeypadEnter,
    Escape,
    Backspace,
    Tab,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    LeftAlt,
    RightAlt,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    KeypadMinus,
    KeypadPlus,
    KeypadMultiply,
    KeypadDivide,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
};

struct hostmodifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool capslock = false;
    bool numlock = false;
};

// A named key. False when it gives nothing (keypad 5 without Num Lock).
bool pckeyfor(hostkey key, const hostmodifiers& modifiers, pckey& pc);

// A key that types a printable character: unshifted is what it types
// without Shift (32-126). Shift, Caps Lock (letters), Ctrl (letters) and
// Alt (an extended key) apply as on a PC. False when the character has no
// key on the PC layout.
bool pckeyfor(char unshifted, const hostmodifiers& modifiers, pckey& pc);

} // namespace keyboard
