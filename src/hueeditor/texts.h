// Texts of the hue editor screen.
#pragma once

inline constexpr char singlehuetext[] = "red=%2d, green=%2d, blue=%2d";
inline constexpr char regionhuetext[] = "r=%2d, g=%2d, b=%2d to r=%2d, g=%2d, b=%2d";
inline constexpr char fixedcolourstext[] = "First 16 colours are fixed !";

// Hue Menu labels; the hot-key letter carries bit 7.
inline constexpr const char* huemenulabels[6] = {
    "\xD4"
    "iles",
    "Ma\xF0",
    "\xC2"
    "lend",
    "\xC4"
    "im",
    "B\xF2"
    "ight",
    "\xD5"
    "ndo",
};
inline constexpr char huemenukeys[] = "tpbdru";
