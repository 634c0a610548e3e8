/*
 * Turns an SDL key symbol and its modifier bits into a PC key in two steps: a table search for
 * keys that type no character of their own or need telling apart from one that does, then a
 * printable ASCII check for the rest. Both routes end in an overload of keyboard::pckeyfor, which
 * fills the result and decides whether the key is accepted. Nothing is kept between calls, so each
 * event is judged by its own keysym alone.
 */
#include "platform/sdlhost/sdlkeys.h"

#include "platform/keyboard/hostkeys.h"

#include <array>

namespace sdlhost {

namespace {

using keyboard::hostkey;

struct namedkey {
    SDL_Keycode sym;
    hostkey key;
};

// The size must equal the number of rows: a spare element would be zeroed, and its sym of 0 is
// SDLK_UNKNOWN, so unrecognised keys would match it.
constexpr std::array<namedkey, 48> NAMED{{
    {SDLK_RETURN, hostkey::Enter},
    {SDLK_KP_ENTER, hostkey::KeypadEnter},
    {SDLK_ESCAPE, hostkey::Escape},
    {SDLK_BACKSPACE, hostkey::Backspace},
    {SDLK_TAB, hostkey::Tab},
    {SDLK_F1, hostkey::F1},
    {SDLK_F2, hostkey::F2},
    {SDLK_F3, hostkey::F3},
    {SDLK_F4, hostkey::F4},
    {SDLK_F5, hostkey::F5},
    {SDLK_F6, hostkey::F6},
    {SDLK_F7, hostkey::F7},
    {SDLK_F8, hostkey::F8},
    {SDLK_F9, hostkey::F9},
    {SDLK_F10, hostkey::F10},
    {SDLK_F11, hostkey::F11},
    {SDLK_F12, hostkey::F12},
    {SDLK_UP, hostkey::Up},
    {SDLK_DOWN, hostkey::Down},
    {SDLK_LEFT, hostkey::Left},
    {SDLK_RIGHT, hostkey::Right},
    {SDLK_HOME, hostkey::Home},
    {SDLK_END, hostkey::End},
    {SDLK_PAGEUP, hostkey::PageUp},
    {SDLK_PAGEDOWN, hostkey::PageDown},
    {SDLK_INSERT, hostkey::Insert},
    {SDLK_DELETE, hostkey::Delete},
    {SDLK_LALT, hostkey::LeftAlt},
    {SDLK_RALT, hostkey::RightAlt},
    {SDLK_LSHIFT, hostkey::LeftShift},
    {SDLK_RSHIFT, hostkey::RightShift},
    {SDLK_LCTRL, hostkey::LeftCtrl},
    {SDLK_RCTRL, hostkey::RightCtrl},
    {SDLK_KP_MINUS, hostkey::KeypadMinus},
    {SDLK_KP_PLUS, hostkey::KeypadPlus},
    {SDLK_KP_MULTIPLY, hostkey::KeypadMultiply},
    {SDLK_KP_DIVIDE, hostkey::KeypadDivide},
    {SDLK_KP_0, hostkey::Keypad0},
    {SDLK_KP_1, hostkey::Keypad1},
    {SDLK_KP_2, hostkey::Keypad2},
    {SDLK_KP_3, hostkey::Keypad3},
    {SDLK_KP_4, hostkey::Keypad4},
    {SDLK_KP_5, hostkey::Keypad5},
    {SDLK_KP_6, hostkey::Keypad6},
    {SDLK_KP_7, hostkey::Keypad7},
    {SDLK_KP_8, hostkey::Keypad8},
    {SDLK_KP_9, hostkey::Keypad9},
    {SDLK_KP_PERIOD, hostkey::KeypadPeriod},
}};

// The KMOD_SHIFT, KMOD_CTRL and KMOD_ALT masks cover the left and right keys together, so either
// side sets the flag; caps and num are lock states, not held keys.
keyboard::hostmodifiers modifiers(Uint16 mod) {
    keyboard::hostmodifiers m;
    m.shift = (mod & KMOD_SHIFT) != 0;
    m.ctrl = (mod & KMOD_CTRL) != 0;
    m.alt = (mod & KMOD_ALT) != 0;
    m.capslock = (mod & KMOD_CAPS) != 0;
    m.numlock = (mod & KMOD_NUM) != 0;
    return m;
}

} // namespace

bool pckey(const SDL_Keysym& keysym, keyboard::pckey& key) {
    const keyboard::hostmodifiers m = modifiers(keysym.mod);
    // A match is final: if pckeyfor refuses a named key, its false is returned and the character
    // route is not tried. Enter (13) and Delete (127) lie outside the range below, so without
    // their rows they would be refused.
    for (const namedkey& n : NAMED)
        if (n.sym == keysym.sym) return keyboard::pckeyfor(n.key, m, key);
    // Other keys report what they type without Shift.
    if (keysym.sym < 32 || keysym.sym > 126) return false;
    // The range check makes the cast lossless. Shift+A arrives as sym 97, so 'a' is passed with
    // m.shift set; a sym of 233 has already returned false with key untouched.
    return keyboard::pckeyfor(static_cast<char>(keysym.sym), m, key);
}

} // namespace sdlhost
