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

// Names of the screen's edits, as undo and redo report them.
inline constexpr const char* barsteps[3] = {"red of hue %d", "green of hue %d", "blue of hue %d"};
inline constexpr char placehuestep[] = "copy hue %d to %d";
inline constexpr char blendstep[] = "Blend %d-%d";
inline constexpr char dimstep[] = "Dim %d";
inline constexpr char dimregionstep[] = "Dim %d-%d";
inline constexpr char brightstep[] = "Bright %d";
inline constexpr char brightregionstep[] = "Bright %d-%d";
