// The values of eventkey for the keys the program acts on: a character, or
// minus the scan code of an extended key.
#pragma once

#include "platform/keyboard/keyboard.h"

inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_CTRLY = 25; // Ctrl+Y
inline constexpr int KEY_CTRLZ = 26; // Ctrl+Z, and Ctrl+Shift+Z
inline constexpr int KEY_ESC = 27;
inline constexpr int KEY_SPACE = 32;

inline constexpr int KEY_F1 = -keyboard::SCAN_F1;
inline constexpr int KEY_HOME = -keyboard::SCAN_HOME;
inline constexpr int KEY_UP = -keyboard::SCAN_UP;
inline constexpr int KEY_PGUP = -keyboard::SCAN_PGUP;
inline constexpr int KEY_LEFT = -keyboard::SCAN_LEFT;
inline constexpr int KEY_RIGHT = -keyboard::SCAN_RIGHT;
inline constexpr int KEY_END = -keyboard::SCAN_END;
inline constexpr int KEY_DOWN = -keyboard::SCAN_DOWN;
inline constexpr int KEY_PGDN = -keyboard::SCAN_PGDN;
inline constexpr int KEY_INS = -keyboard::SCAN_INS;
inline constexpr int KEY_DEL = -keyboard::SCAN_DEL;
