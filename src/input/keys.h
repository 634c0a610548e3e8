// The values of eventkey for the keys the program acts on: a character, or
// minus the scan code of an extended key.
#pragma once

inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_CTRLY = 25; // Ctrl+Y
inline constexpr int KEY_CTRLZ = 26; // Ctrl+Z, and Ctrl+Shift+Z
inline constexpr int KEY_ESC = 27;
inline constexpr int KEY_SPACE = 32;

inline constexpr int KEY_F1 = -59;
inline constexpr int KEY_HOME = -71;
inline constexpr int KEY_UP = -72;
inline constexpr int KEY_PGUP = -73;
inline constexpr int KEY_LEFT = -75;
inline constexpr int KEY_RIGHT = -77;
inline constexpr int KEY_END = -79;
inline constexpr int KEY_DOWN = -80;
inline constexpr int KEY_PGDN = -81;
inline constexpr int KEY_INS = -82;
inline constexpr int KEY_DEL = -83;
