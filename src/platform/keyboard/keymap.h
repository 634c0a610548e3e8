// PC characters and scan codes for the keys the hosts and scripts name.
#pragma once

#include <cstdint>
#include <string>

namespace keyboard {

struct pckey {
    std::uint8_t character; // 0 for an extended key or a shift key
    std::uint8_t scancode;
};

// The scan code of the key that types a printable character (32-126) on a
// US layout, with or without Shift. False for anything else.
bool scancodefor(char printable, std::uint8_t& scancode);

// What Shift makes of an unshifted character on that layout; any other
// character comes back as it is.
char shiftedcharacter(char c);

// The reverse: the unshifted character of a shifted one (an upper-case
// letter gives its lower case); any other character comes back as it is.
char unshiftedcharacter(char c);

// A key by name: Enter, Esc, Backspace, Tab, Space, F1-F12, Up, Down, Left,
// Right, Home, End, PgUp, PgDn, Ins, Del, Alt, Ctrl, LShift, RShift (any
// letter case), or a single printable character. False when unknown.
bool keybyname(const std::string& name, pckey& key);

} // namespace keyboard
