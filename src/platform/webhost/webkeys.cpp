/*
 * Turns the two strings of a key event into a PC key. The code is first looked up among the named
 * keys; for the rest, the character typed decides, and failing that the key's place on the US
 * layout. Each way ends in keyboard::pckeyfor, which is given the modifiers and has the last word
 * on whether there is a PC key.
 */
#include "platform/webhost/webkeys.h"

#include <array>

namespace webhost {

namespace {

using keyboard::hostkey;

struct namedkey {
    std::string_view code;
    hostkey key;
};

// The length must equal the number of entries: one too large would leave entries with an empty
// code at the end, and an event with an empty code would match them.
constexpr std::array<namedkey, 48> NAMED{{
    {"Enter", hostkey::Enter},
    {"NumpadEnter", hostkey::KeypadEnter},
    {"Escape", hostkey::Escape},
    {"Backspace", hostkey::Backspace},
    {"Tab", hostkey::Tab},
    {"F1", hostkey::F1},
    {"F2", hostkey::F2},
    {"F3", hostkey::F3},
    {"F4", hostkey::F4},
    {"F5", hostkey::F5},
    {"F6", hostkey::F6},
    {"F7", hostkey::F7},
    {"F8", hostkey::F8},
    {"F9", hostkey::F9},
    {"F10", hostkey::F10},
    {"F11", hostkey::F11},
    {"F12", hostkey::F12},
    {"ArrowUp", hostkey::Up},
    {"ArrowDown", hostkey::Down},
    {"ArrowLeft", hostkey::Left},
    {"ArrowRight", hostkey::Right},
    {"Home", hostkey::Home},
    {"End", hostkey::End},
    {"PageUp", hostkey::PageUp},
    {"PageDown", hostkey::PageDown},
    {"Insert", hostkey::Insert},
    {"Delete", hostkey::Delete},
    {"AltLeft", hostkey::LeftAlt},
    {"AltRight", hostkey::RightAlt},
    {"ShiftLeft", hostkey::LeftShift},
    {"ShiftRight", hostkey::RightShift},
    {"ControlLeft", hostkey::LeftCtrl},
    {"ControlRight", hostkey::RightCtrl},
    {"NumpadSubtract", hostkey::KeypadMinus},
    {"NumpadAdd", hostkey::KeypadPlus},
    {"NumpadMultiply", hostkey::KeypadMultiply},
    {"NumpadDivide", hostkey::KeypadDivide},
    {"Numpad0", hostkey::Keypad0},
    {"Numpad1", hostkey::Keypad1},
    {"Numpad2", hostkey::Keypad2},
    {"Numpad3", hostkey::Keypad3},
    {"Numpad4", hostkey::Keypad4},
    {"Numpad5", hostkey::Keypad5},
    {"Numpad6", hostkey::Keypad6},
    {"Numpad7", hostkey::Keypad7},
    {"Numpad8", hostkey::Keypad8},
    {"Numpad9", hostkey::Keypad9},
    {"NumpadDecimal", hostkey::KeypadPeriod},
}};

// Physical keys of the US layout, for when key is no plain character
// (a dead key, a character of another script, AltGr combinations).
struct physicalkey {
    std::string_view code;
    char unshifted;
};

constexpr std::array<physicalkey, 12> PUNCTUATION{{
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

// Letters and digits are read from the end of the code: "KeyQ" gives 'q' and "Digit7" gives '7'.
// The rest come from PUNCTUATION. On false, unshifted is left as it was.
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
    for (const physicalkey& p : PUNCTUATION) {
        if (p.code == code) {
            unshifted = p.unshifted;
            return true;
        }
    }
    return false;
}

// Accepts one printable ASCII character. Names such as "Dead" and characters that take several
// UTF-8 bytes fail the length test. Capitals are lowered first, so "A" and "a" give the same key;
// Shift is told by the modifiers alone.
bool typedcharacter(std::string_view key, char& unshifted) {
    if (key.size() != 1 || key[0] < 32 || key[0] > 126) return false;
    char c = key[0];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    unshifted = keyboard::unshiftedcharacter(c);
    return true;
}

} // namespace

bool pckey(std::string_view code, std::string_view key, keyboard::hostmodifiers modifiers,
           keyboard::pckey& pc) {
    // The named keys must come first: a keypad key with Num Lock on also gives a plain character,
    // and "Numpad4" with "4" has to stay a keypad key instead of becoming the digit.
    for (const namedkey& n : NAMED) {
        if (n.code != code) continue;
        // With Num Lock on, the keypad's digits and point give themselves.
        modifiers.numlock = key.size() == 1;
        return keyboard::pckeyfor(n.key, modifiers, pc);
    }
    char unshifted = 0;
    // The typed character goes before the physical key so that the user's layout counts: on a
    // French keyboard "KeyQ" arrives with "a" and gives 'a'.
    if (!typedcharacter(key, unshifted) && !physicalcharacter(code, unshifted)) return false;
    return keyboard::pckeyfor(unshifted, modifiers, pc);
}

} // namespace webhost
