#include "platform/keyboard/keymap.h"

#include <array>
#include <cctype>
#include <cstring>

#include "platform/keyboard/keyboard.h"

namespace keyboard {

namespace {

// Unshifted and shifted characters of the keys from scan code 02h to 35h;
// a space marks a position without a character.
constexpr const char* UNSHIFTED = "1234567890-=  qwertyuiop[]  asdfghjkl;'` \\zxcvbnm,./";
constexpr const char* SHIFTED = "!@#$%^&*()_+  QWERTYUIOP{}  ASDFGHJKL:\"~ |ZXCVBNM<>?";
constexpr std::uint8_t FIRST_SCAN = 0x02;

struct Named {
    const char* name;
    PcKey key;
};

constexpr std::array<Named, 32> NAMED{{
    {"enter", {13, SCAN_ENTER}},
    {"esc", {27, SCAN_ESC}},
    {"backspace", {8, SCAN_BACKSPACE}},
    {"tab", {9, SCAN_TAB}},
    {"space", {' ', SCAN_SPACE}},
    {"f1", {0, SCAN_F1}},
    {"f2", {0, 0x3C}},
    {"f3", {0, 0x3D}},
    {"f4", {0, 0x3E}},
    {"f5", {0, 0x3F}},
    {"f6", {0, 0x40}},
    {"f7", {0, 0x41}},
    {"f8", {0, 0x42}},
    {"f9", {0, 0x43}},
    {"f10", {0, 0x44}},
    {"f11", {0, SCAN_F11}},
    {"f12", {0, SCAN_F12}},
    {"up", {0, SCAN_UP}},
    {"down", {0, SCAN_DOWN}},
    {"left", {0, SCAN_LEFT}},
    {"right", {0, SCAN_RIGHT}},
    {"home", {0, SCAN_HOME}},
    {"end", {0, SCAN_END}},
    {"pgup", {0, SCAN_PGUP}},
    {"pgdn", {0, SCAN_PGDN}},
    {"ins", {0, SCAN_INS}},
    {"del", {0, SCAN_DEL}},
    {"alt", {0, SCAN_ALT}},
    {"ctrl", {0, SCAN_CTRL}},
    {"lshift", {0, SCAN_LSHIFT}},
    {"rshift", {0, SCAN_RSHIFT}},
    {"escape", {27, SCAN_ESC}},
}};

} // namespace

bool scancodefor(char printable, std::uint8_t& scancode) {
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
    const char* at = c != '\0' ? std::strchr(UNSHIFTED, c) : nullptr;
    return at ? SHIFTED[at - UNSHIFTED] : c;
}

bool keybyname(const std::string& name, PcKey& key) {
    if (name.size() == 1) {
        std::uint8_t scan = 0;
        if (!scancodefor(name[0], scan)) return false;
        key = PcKey{static_cast<std::uint8_t>(name[0]), scan};
        return true;
    }
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& n : NAMED) {
        if (lower == n.name) {
            key = n.key;
            return true;
        }
    }
    return false;
}

} // namespace keyboard
