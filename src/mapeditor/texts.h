// Texts of the map editor and the Global Map Overview.
#pragma once

// Map Menu labels; the hot-key letter carries bit 7.
inline constexpr const char* mapmenulabels[4] = {
    "\xD4"
    "iles",
    "\xC8"
    "ues",
    "\xD7"
    "orld",
    "Ho\xED"
    "e",
};

inline constexpr char topleftformat[] = "Top left = (%d, %d)";
inline constexpr char cursorformat[] = "cursor = (%d, %d)";
inline constexpr char mapsizeformat[] = "map size %d x %d";
inline constexpr char resizequestion[] = "Resize Map ?";
inline constexpr char outofmemorytext[] = "out of memory";

// Names of the screens' edits, as undo and redo report them; "#" is the
// number of cells changed.
inline constexpr char paintstep[] = "paint # cells";
inline constexpr char placestep[] = "place a %d x %d block";
inline constexpr char resizestep[] = "map size %d x %d";
