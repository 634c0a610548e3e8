/*
 * Finds keys by their place in two parallel strings, one unshifted and one shifted, where the
 * index plus 2 is the scan code. The same index converts a character between its shifted and
 * unshifted form. Longer names are looked up in a table of host keys and passed to pckeyfor with
 * no modifiers, while single characters go straight through the strings.
 */
#include "platform/keyboard/keymap.h"

#include "platform/keyboard/hostkeys.h"
#include "platform/keyboard/keyboard.h"

#include <array>
#include <cctype>
#include <cstring>

namespace keyboard {

namespace {

// Unshifted and shifted characters of the keys from scan code 02h to 35h;
// a space marks a position without a character.
constexpr const char* UNSHIFTED = "1234567890-=  qwertyuiop[]  asdfghjkl;'` \\zxcvbnm,./";
// Must stay aligned with UNSHIFTED, position by position: 'q' and 'Q' are both at index 14, scan
// code 10h.
constexpr const char* SHIFTED = "!@#$%^&*()_+  QWERTYUIOP{}  ASDFGHJKL:\"~ |ZXCVBNM<>?";
constexpr std::uint8_t FIRST_SCAN = 0x02;

struct namedkey {
    const char* name;
    hostkey key;
};

// Script names of the keys that type no character of their own.
constexpr std::array<namedkey, 31> NAMED{{
    {"enter", hostkey::Enter},
    {"esc", hostkey::Escape},
    {"escape", hostkey::Escape},
    {"backspace", hostkey::Backspace},
    {"tab", hostkey::Tab},
    {"f1", hostkey::F1},
    {"f2", hostkey::F2},
    {"f3", hostkey::F3},
    {"f4", hostkey::F4},
    {"f5", hostkey::F5},
    {"f6", hostkey::F6},
    {"f7", hostkey::F7},
    {"f8", hostkey::F8},
    {"f9", hostkey::F9},
    {"f10", hostkey::F10},
    {"f11", hostkey::F11},
    {"f12", hostkey::F12},
    {"up", hostkey::Up},
    {"down", hostkey::Down},
    {"left", hostkey::Left},
    {"right", hostkey::Right},
    {"home", hostkey::Home},
    {"end", hostkey::End},
    {"pgup", hostkey::PageUp},
    {"pgdn", hostkey::PageDown},
    {"ins", hostkey::Insert},
    {"del", hostkey::Delete},
    {"alt", hostkey::LeftAlt},
    {"ctrl", hostkey::LeftCtrl},
    {"lshift", hostkey::LeftShift},
    {"rshift", hostkey::RightShift},
}};

} // namespace

bool scancodefor(char printable, std::uint8_t& scancode) {
    // Handled before the search because strchr would stop at the first gap, index 12, and give
    // 0Eh, Backspace's code.
    if (printable == ' ') {
        scancode = SCAN_SPACE;
        return true;
    }
    if (printable < 33 || printable > 126) return false;
    for (const char* table : {UNSHIFTED, SHIFTED}) {
        const char* at = std::strchr(table, printable);
        if (at) {
            scancode = static_cast<std::uint8_t>(FIRST_SCAN + (at - table));
            return true;
        }
    }
    return false;
}

char shiftedcharacter(char c) {
    // For 0, strchr would return the terminator, so it is excluded; a space finds a gap, which is
    // a space in both strings.
    const char* at = c != '\0' ? std::strchr(UNSHIFTED, c) : nullptr;
    return at ? SHIFTED[at - UNSHIFTED] : c;
}

char unshiftedcharacter(char c) {
    const char* at = c != '\0' && c != ' ' ? std::strchr(SHIFTED, c) : nullptr;
    return at ? UNSHIFTED[at - SHIFTED] : c;
}

bool keybyname(const std::string& name, pckey& key) {
    if (name.size() == 1) {
        std::uint8_t scan = 0;
        if (!scancodefor(name[0], scan)) return false;
        // The character is kept as written: "A" gives 'A' with 1Eh, the same scan code as "a".
        key = pckey{static_cast<std::uint8_t>(name[0]), scan};
        return true;
    }
    std::string lower;
    // tolower is undefined for most negative values, hence the unsigned char cast.
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "space") {
        key = pckey{' ', SCAN_SPACE};
        return true;
    }
    for (const namedkey& n : NAMED)
        if (lower == n.name) return pckeyfor(n.key, hostmodifiers{}, key);
    return false;
}

} // namespace keyboard
