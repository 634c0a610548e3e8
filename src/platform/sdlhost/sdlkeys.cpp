#include "platform/sdlhost/sdlkeys.h"

#include <array>

#include "platform/keyboard/hostkeys.h"

namespace sdlhost {

namespace {

using keyboard::HostKey;

struct Named {
    SDL_Keycode sym;
    HostKey key;
};

constexpr std::array<Named, 48> NAMED{{
    {SDLK_RETURN, HostKey::Enter},
    {SDLK_KP_ENTER, HostKey::KeypadEnter},
    {SDLK_ESCAPE, HostKey::Escape},
    {SDLK_BACKSPACE, HostKey::Backspace},
    {SDLK_TAB, HostKey::Tab},
    {SDLK_F1, HostKey::F1},
    {SDLK_F2, HostKey::F2},
    {SDLK_F3, HostKey::F3},
    {SDLK_F4, HostKey::F4},
    {SDLK_F5, HostKey::F5},
    {SDLK_F6, HostKey::F6},
    {SDLK_F7, HostKey::F7},
    {SDLK_F8, HostKey::F8},
    {SDLK_F9, HostKey::F9},
    {SDLK_F10, HostKey::F10},
    {SDLK_F11, HostKey::F11},
    {SDLK_F12, HostKey::F12},
    {SDLK_UP, HostKey::Up},
    {SDLK_DOWN, HostKey::Down},
    {SDLK_LEFT, HostKey::Left},
    {SDLK_RIGHT, HostKey::Right},
    {SDLK_HOME, HostKey::Home},
    {SDLK_END, HostKey::End},
    {SDLK_PAGEUP, HostKey::PageUp},
    {SDLK_PAGEDOWN, HostKey::PageDown},
    {SDLK_INSERT, HostKey::Insert},
    {SDLK_DELETE, HostKey::Delete},
    {SDLK_LALT, HostKey::LeftAlt},
    {SDLK_RALT, HostKey::RightAlt},
    {SDLK_LSHIFT, HostKey::LeftShift},
    {SDLK_RSHIFT, HostKey::RightShift},
    {SDLK_LCTRL, HostKey::LeftCtrl},
    {SDLK_RCTRL, HostKey::RightCtrl},
    {SDLK_KP_MINUS, HostKey::KeypadMinus},
    {SDLK_KP_PLUS, HostKey::KeypadPlus},
    {SDLK_KP_MULTIPLY, HostKey::KeypadMultiply},
    {SDLK_KP_DIVIDE, HostKey::KeypadDivide},
    {SDLK_KP_0, HostKey::Keypad0},
    {SDLK_KP_1, HostKey::Keypad1},
    {SDLK_KP_2, HostKey::Keypad2},
    {SDLK_KP_3, HostKey::Keypad3},
    {SDLK_KP_4, HostKey::Keypad4},
    {SDLK_KP_5, HostKey::Keypad5},
    {SDLK_KP_6, HostKey::Keypad6},
    {SDLK_KP_7, HostKey::Keypad7},
    {SDLK_KP_8, HostKey::Keypad8},
    {SDLK_KP_9, HostKey::Keypad9},
    {SDLK_KP_PERIOD, HostKey::KeypadPeriod},
}};

keyboard::HostModifiers modifiers(Uint16 mod) {
    keyboard::HostModifiers m;
    m.shift = (mod & KMOD_SHIFT) != 0;
    m.ctrl = (mod & KMOD_CTRL) != 0;
    m.alt = (mod & KMOD_ALT) != 0;
    m.capslock = (mod & KMOD_CAPS) != 0;
    m.numlock = (mod & KMOD_NUM) != 0;
    return m;
}

} // namespace

bool pckey(const SDL_Keysym& keysym, keyboard::PcKey& key) {
    const keyboard::HostModifiers m = modifiers(keysym.mod);
    for (const Named& n : NAMED) {
        if (n.sym == keysym.sym) return keyboard::pckeyfor(n.key, m, key);
    }
    // Other keys report what they type without Shift.
    if (keysym.sym < 32 || keysym.sym > 126) return false;
    return keyboard::pckeyfor(static_cast<char>(keysym.sym), m, key);
}

} // namespace sdlhost
