// The PCX screens' objects and the part of the picture chosen on them.
#pragma once

#include "ui/dragbox.h"

struct object;

// Picture pixel of the selection's top-left corner (where the press was).
inline int pcxleft = 0;
inline int pcxtop = 0;
// Selection size in whole tiles; either may be 0.
inline int pcxcols = 0;
inline int pcxrows = 0;
// The selection's outline on the PCX Tiles page, in its cells.
inline dragbox pcxdrag;

// Created once at start-up, the picture first.
inline object* pcximageobject = nullptr;
inline object* pcxtilesobject = nullptr;

// Rows of the PCX Tiles page with either tile size.
inline constexpr int PCXTILES_ROWS = 12;
