#include "platform/sdlhost/sdlkeys.h"

#include <array>

#include "platform/keyboard/keyboard.h"

namespace sdlhost {

namespace {

using namespace keyboard;

struct Special {
    SDL_Keycode sym;
    std::uint8_t character;
    std::uint8_t scancode;
};

constexpr std::array<Special, 36> SPECIALS{{
    {SDLK_RETURN, 13, SCAN_ENTER},
    {SDLK_KP_ENTER, 13, SCAN_ENTER},
    {SDLK_ESCAPE, 27, SCAN_ESC},
    {SDLK_BACKSPACE, 8, SCAN_BACKSPACE},
    {SDLK_TAB, 9, SCAN_TAB},
    {SDLK_F1, 0, SCAN_F1},
    {SDLK_F2, 0, 0x3C},
    {SDLK_F3, 0, 0x3D},
    {SDLK_F4, 0, 0x3E},
    {SDLK_F5, 0, 0x3F},
    {SDLK_F6, 0, 0x40},
    {SDLK_F7, 0, 0x41},
    {SDLK_F8, 0, 0x42},
    {SDLK_F9, 0, 0x43},
    {SDLK_F10, 0, 0x44},
    {SDLK_F11, 0, SCAN_F11},
    {SDLK_F12, 0, SCAN_F12},
    {SDLK_UP, 0, SCAN_UP},
    {SDLK_DOWN, 0, SCAN_DOWN},
    {SDLK_LEFT, 0, SCAN_LEFT},
    {SDLK_RIGHT, 0, SCAN_RIGHT},
    {SDLK_HOME, 0, SCAN_HOME},
    {SDLK_END, 0, SCAN_END},
    {SDLK_PAGEUP, 0, SCAN_PGUP},
    {SDLK_PAGEDOWN, 0, SCAN_PGDN},
    {SDLK_INSERT, 0, SCAN_INS},
    {SDLK_DELETE, 0, SCAN_DEL},
    {SDLK_LALT, 0, SCAN_ALT},
    {SDLK_RALT, 0, SCAN_ALT},
    {SDLK_RSHIFT, 0, SCAN_RSHIFT},
    {SDLK_LSHIFT, 0, SCAN_LSHIFT},
    {SDLK_LCTRL, 0, SCAN_CTRL},
    {SDLK_RCTRL, 0, SCAN_CTRL},
    {SDLK_KP_MINUS, '-', 0x4A},
    {SDLK_KP_PLUS, '+', 0x4E},
    {SDLK_KP_MULTIPLY, '*', 0x37},
}};

// The keypad without Num Lock: the cursor keys.
constexpr std::array<Special, 10> KEYPAD_CURSOR{{
    {SDLK_KP_1, 0, SCAN_END},
    {SDLK_KP_2, 0, SCAN_DOWN},
    {SDLK_KP_3, 0, SCAN_PGDN},
    {SDLK_KP_4, 0, SCAN_LEFT},
    {SDLK_KP_6, 0, SCAN_RIGHT},
    {SDLK_KP_7, 0, SCAN_HOME},
    {SDLK_KP_8, 0, SCAN_UP},
    {SDLK_KP_9, 0, SCAN_PGUP},
    {SDLK_KP_0, 0, SCAN_INS},
    {SDLK_KP_PERIOD, 0, SCAN_DEL},
}};

} // namespace

bool pckey(const SDL_Keysym& keysym, PcKey& key) {
    for (const Special& s : SPECIALS) {
        if (s.sym != keysym.sym) continue;
        key = PcKey{s.character, s.scancode};
        // Shift+Tab has no character of its own.
        if (s.sym == SDLK_TAB && (keysym.mod & KMOD_SHIFT)) key.character = 0;
        return true;
    }
    if (!(keysym.mod & KMOD_NUM)) {
        for (const Special& s : KEYPAD_CURSOR) {
            if (s.sym == keysym.sym) {
                key = PcKey{s.character, s.scancode};
                return true;
            }
        }
    }
    SDL_Keycode sym = keysym.sym;
    if (sym == SDLK_KP_DIVIDE) sym = '/';
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_0 && (keysym.mod & KMOD_NUM))
        sym = sym == SDLK_KP_0 ? '0' : '1' + (sym - SDLK_KP_1);
    if (sym == SDLK_KP_PERIOD && (keysym.mod & KMOD_NUM)) sym = '.';
    if (sym < 32 || sym > 126) return false;
    char c = static_cast<char>(sym);
    std::uint8_t scan = 0;
    if (!scancodefor(c, scan)) return false;
    const bool letter = c >= 'a' && c <= 'z';
    const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
    if (shift != (letter && (keysym.mod & KMOD_CAPS))) c = shiftedcharacter(c);
    if (keysym.mod & KMOD_ALT) {
        key = PcKey{0, scan}; // Alt+key: an extended key
    } else if ((keysym.mod & KMOD_CTRL) && letter) {
        key = PcKey{static_cast<std::uint8_t>(c & 0x1F), scan};
    } else {
        key = PcKey{static_cast<std::uint8_t>(c), scan};
    }
    return true;
}

} // namespace sdlhost
