// The F1 texts of the hue editor's objects, and the Cluster's text while it
// is shown there. Letters with bit 7 set are drawn in the hot-key colour.
#pragma once

// The Hue Menu's text, written from the key table (keys.cpp).
extern const char* const huemenuhelp;

// clang-format off
inline constexpr char clusterreferencehelp[] =
    "[Cluster]\n"
    "\n"
    "The cluster is a group of tiles\n"
    "which can be pasted in a block\n"
    "into the global map. It appears on\n"
    "the hue editor screen for reference\n"
    "only, and cannot be altered";

inline constexpr char huesamplehelp[] =
    "[Hue Sample]\n"
    "\n"
    "The hue sample shows the hue\n"
    "currently being editted.";

inline constexpr char huecompositionhelp[] =
    "[Hue Composition]\n"
    "\n"
    "This area shows the red, green and\n"
    "blue components of the current\n"
    "hue.\n"
    "\n"
    "Press and Drag:\n"
    "     changes the red, green or blue\n"
    "     component.";

inline constexpr char huemaphelp[] =
    "[Hue Map]\n"
    "\n"
    "This area shows all the available hues.\n"
    "The top row is reserved, and may not\n"
    "be changed.\n"
    "\n"
    "Left Press and Drag:\n"
    "    SELECT a hue or a region\n"
    "Right Press:\n"
    "    PLACE current hue into map";
// clang-format on
