// Actions a step of the fake host can hold: what a user does between two polls.
#pragma once

#include "platform/keyboard/keyboard.h"
#include "platform/mouse/mousedriver.h"
#include "support/fakehost.h"

#include <cstdint>

inline void move(int x, int y) {
    mousedriver::hostmotion(x, y);
}
inline void setbuttons(int state) {
    mousedriver::hostbuttons(static_cast<std::uint16_t>(state));
}
inline void typekey(std::uint8_t character, std::uint8_t scancode) {
    keyboard::hostkeydown(character, scancode);
    keyboard::hostkeyup(scancode);
}
inline void holdkey(std::uint8_t scancode) {
    keyboard::hostkeydown(0, scancode);
}
inline void letgo(std::uint8_t scancode) {
    keyboard::hostkeyup(scancode);
}
