#include "platform/webhost/webkeys.h"

#include <array>

namespace webhost {

namespace {

using keyboard::HostKey;

struct Named {
    std::string_view code;
    HostKey key;
};

constexpr std::array<Named, 48> NAMED{{
    {"Enter", HostKey::Enter},
    {"NumpadEnter", HostKey::KeypadEnter},
    {"Escape", HostKey::Escape},
    {"Backspace", HostKey::Backspace},
    {"Tab", HostKey::Tab},
    {"F1", HostKey::F1},
    {"F2", HostKey::F2},
    {"F3", HostKey::F3},
    {"F4", HostKey::F4},
    {"F5", HostKey::F5},
    {"F6", HostKey::F6},
    {"F7", HostKey::F7},
    {"F8", HostKey::F8},
    {"F9", HostKey::F9},
    {"F10", HostKey::F10},
    {"F11", HostKey::F11},
    {"F12", HostKey::F12},
    {"ArrowUp", HostKey::Up},
    {"ArrowDown", HostKey::Down},
    {"ArrowLeft", HostKey::Left},
    {"ArrowRight", HostKey::Right},
    {"Home", HostKey::Home},
    {"End", HostKey::End},
    {"PageUp", HostKey::PageUp},
    {"PageDown", HostKey::PageDown},
    {"Insert", HostKey::Insert},
    {"Delete", HostKey::Delete},
    {"AltLeft", HostKey::LeftAlt},
    {"AltRight", HostKey::RightAlt},
    {"ShiftLeft", HostKey::LeftShift},
    {"ShiftRight", HostKey::RightShift},
    {"ControlLeft", HostKey::LeftCtrl},
    {"ControlRight", HostKey::RightCtrl},
    {"NumpadSubtract", HostKey::KeypadMinus},
    {"NumpadAdd", HostKey::KeypadPlus},
    {"NumpadMultiply", HostKey::KeypadMultiply},
    {"NumpadDivide", HostKey::KeypadDivide},
    {"Numpad0", HostKey::Keypad0},
    {"Numpad1", HostKey::Keypad1},
    {"Numpad2", HostKey::Keypad2},
    {"Numpad3", HostKey::Keypad3},
    {"Numpad4", HostKey::Keypad4},
    {"Numpad5", HostKey::Keypad5},
    {"Numpad6", HostKey::Keypad6},
    {"Numpad7", HostKey::Keypad7},
    {"Numpad8", HostKey::Keypad8},
    {"Numpad9", HostKey::Keypad9},
    {"NumpadDecimal", HostKey::KeypadPeriod},
}};

// Physical keys of the US layout, for when key is no plain character
// (a dead key, a character of another script, AltGr combinations).
struct Physical {
    std::string_view code;
    char unshifted;
};

constexpr std::array<Physical, 12> PUNCTUATION{{
    {"Space", ' '},
    {"Minus", '-'},
    {"Equal", '='},
    {"BracketLeft", '['},
    {"BracketRight", ']'},
    {"Backslash", '\\'},
    {"Semicolon", ';'},
    {"Quote", '\''},
    {"Backquote", '`'},
    {"Comma", ','},
    {"Period", '.'},
    {"Slash", '/'},
}};

bool physicalcharacter(std::string_view code, char& unshifted) {
    constexpr std::string_view LETTER = "Key";
    constexpr std::string_view DIGIT = "Digit";
    if (code.size() == LETTER.size() + 1 && code.starts_with(LETTER)) {
        const char c = code.back();
        if (c < 'A' || c > 'Z') return false;
        unshifted = static_cast<char>(c - 'A' + 'a');
        return true;
    }
    if (code.size() == DIGIT.size() + 1 && code.starts_with(DIGIT)) {
        const char c = code.back();
        if (c < '0' || c > '9') return false;
        unshifted = c;
        return true;
    }
    for (const Physical& p : PUNCTUATION) {
        if (p.code == code) {
            unshifted = p.unshifted;
            return true;
        }
    }
    return false;
}

bool typedcharacter(std::string_view key, char& unshifted) {
    if (key.size() != 1 || key[0] < 32 || key[0] > 126) return false;
    char c = key[0];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    unshifted = keyboard::unshiftedcharacter(c);
    return true;
}

} // namespace

bool pckey(std::string_view code, std::string_view key, keyboard::HostModifiers modifiers,
           keyboard::PcKey& pc) {
    for (const Named& n : NAMED) {
        if (n.code != code) continue;
        // With Num Lock on, the keypad's digits and point give themselves.
        modifiers.numlock = key.size() == 1;
        return keyboard::pckeyfor(n.key, modifiers, pc);
    }
    char unshifted = 0;
    if (!typedcharacter(key, unshifted) && !physicalcharacter(code, unshifted)) return false;
    return keyboard::pckeyfor(unshifted, modifiers, pc);
}

} // namespace webhost
