// The F1 texts of the PCX screens' objects. Letters with bit 7 set are
// drawn in the hot-key colour.
#pragma once

// clang-format off
inline constexpr char pcximagehelp[] =
    "[PCX Image]\n"
    "\n"
    "Parts of the pcx image can be copied\n"
    "into tiles. Click and drag on the image\n"
    "to select a portion. You will travel\n"
    "automatically to a tile screen.\n"
    "\n"
    "Press \xD5" " to cancel the new colours\n"
    "  (if loaded).\n"
    "Click outside the image to return to\n"
    "  the tile editor\n"
    "Press \xD4" ", \xC8" " or \xF0" " to go to\n"
    "  tile tile, hue or map editor.";

inline constexpr char pcxtileshelp[] =
    "[PCX Tiles]\n"
    "\n"
    "This page shows all the tiles.\n"
    "\n"
    "Right press: PLACE PCX selection\n"
    "Left press: RETURN to PCX image\n"
    "Press \xD5" " to cancel the new colours\n"
    "  (if loaded).\n"
    "Press \xD4" ", \xC8" " or \xF0" " to go to\n"
    "  the \xD4" "ile, \xC8" "ue or Ma\xF0" " editor.";
// clang-format on
