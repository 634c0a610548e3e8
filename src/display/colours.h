// The sixteen fixed colours of the colour map that the interface draws with.
#pragma once

inline constexpr int COLOUR_BLACK = 0;
inline constexpr int COLOUR_BLUE = 1;
inline constexpr int COLOUR_GREEN = 2;
inline constexpr int COLOUR_CYAN = 3;
inline constexpr int COLOUR_RED = 4;
inline constexpr int COLOUR_MAGENTA = 5;
inline constexpr int COLOUR_BROWN = 6;
inline constexpr int COLOUR_LIGHTGREY = 7;
inline constexpr int COLOUR_DARKGREY = 8;
inline constexpr int COLOUR_LIGHTBLUE = 9;
inline constexpr int COLOUR_LIGHTGREEN = 10;
inline constexpr int COLOUR_LIGHTCYAN = 11;
inline constexpr int COLOUR_LIGHTRED = 12;
inline constexpr int COLOUR_LIGHTMAGENTA = 13;
inline constexpr int COLOUR_YELLOW = 14;
inline constexpr int COLOUR_WHITE = 15;

// How many colour-map entries are fixed.
inline constexpr int FIXEDCOLOURS = 16;
