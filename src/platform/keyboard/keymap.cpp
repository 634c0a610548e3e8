#include "platform/keyboard/keymap.h"

#include <array>
#include <cctype>
#include <cstring>

#include "platform/keyboard/hostkeys.h"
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
    HostKey key;
};

// Script names of the keys that type no character of their own.
constexpr std::array<Named, 31> NAMED{{
    {"enter", HostKey::Enter},
    {"esc", HostKey::Escape},
    {"escape", HostKey::Escape},
    {"backspace", HostKey::Backspace},
    {"tab", HostKey::Tab},
    {"f1", HostKey::F1},
    {"f2", HostKey::F2},
    {"f3", HostKey::F3},
    {"f4", HostKey::F4},
    {"f5", HostKey::F5},
    {"f6", HostKey::F6},
    {"f7", HostKey::F7},
    {"f8", HostKey::F8},
    {"f9", HostKey::F9},
    {"f10", HostKey::F10},
    {"f11", HostKey::F11},
    {"f12", HostKey::F12},
    {"up", HostKey::Up},
    {"down", HostKey::Down},
    {"left", HostKey::Left},
    {"right", HostKey::Right},
    {"home", HostKey::Home},
    {"end", HostKey::End},
    {"pgup", HostKey::PageUp},
    {"pgdn", HostKey::PageDown},
    {"ins", HostKey::Insert},
    {"del", HostKey::Delete},
    {"alt", HostKey::LeftAlt},
    {"ctrl", HostKey::LeftCtrl},
    {"lshift", HostKey::LeftShift},
    {"rshift", HostKey::RightShift},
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

char unshiftedcharacter(char c) {
    const char* at = c != '\0' && c != ' ' ? std::strchr(SHIFTED, c) : nullptr;
    return at ? UNSHIFTED[at - SHIFTED] : c;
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
    if (lower == "space") {
        key = PcKey{' ', SCAN_SPACE};
        return true;
    }
    for (const Named& n : NAMED) {
        if (lower == n.name) return pckeyfor(n.key, HostModifiers{}, key);
    }
    return false;
}

} // namespace keyboard
