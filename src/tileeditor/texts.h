// Texts of the tile editor screen.
#pragma once

// Draw Mode box labels; the hot-key letter carries bit 7.
inline constexpr const char* drawmodelabels[3] = {
    "P\xE1"
    "ste",
    "\xC4"
    "ots",
    "\xCC"
    "ine",
};

inline constexpr char zoommodetext[] = "Zoom mode";
inline constexpr char leavingzoomtext[] = "Leaving zoom mode";
inline constexpr char tiletypetext[] = "tile type %d";
inline constexpr char tilebanktext[] = "tile bank %d (of %d)";
