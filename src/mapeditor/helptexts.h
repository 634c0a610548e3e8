// The F1 texts of the map editor's and the overview's objects. Letters with
// bit 7 set are drawn in the hot-key colour.
#pragma once

// The Map Menu's text, written from the key table (keys.cpp).
extern const char* const mapmenuhelp;

// clang-format off
inline constexpr char maphelp[] =
    "[Map]\n"
    "\n"
    "The map is an image built out\n"
    "of copies of tiles created with the\n"
    "tile editor. Scroll to other parts\n"
    "of the map by moving the cursor to\n"
    "the edge of the screen\n"
    "\n"
    "Left Press and Drag:\n"
    "    SELECT region of map into buffer\n"
    "Right Press:\n"
    "    PLACE buffer into map";

inline constexpr char overviewhelp[] =
    "[Global Map Overview]\n"
    "\n"
    "This screen lets you view a coarse\n"
    "representation of the whole map.\n"
    "\n"
    "Left Press and Drag:\n"
    "    SELECT region, return to map\n"
    "Right Press and Drag:\n"
    "    RESIZE global map";
// clang-format on
