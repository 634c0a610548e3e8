// The PCX screens' records, objects, the part of the picture chosen on them
// and the last picture read.
#pragma once

#include "formats/pcxdecoder.h"
#include "ui/dragbox.h"
#include "ui/screen.h"

#include <cstdint>

struct object;

// Rows of the PCX Tiles page with either tile size.
inline constexpr int PCXTILES_ROWS = 12;

// The screens' records as the program starts; the shell registers them.
screen pcximagescreenrecord();
screen pcxtilesscreenrecord();

// The PCX screens' state: one record, reset by resetpcx.
struct pcxstate {
    screen pcximagescreen = pcximagescreenrecord();
    screen pcxtilesscreen = pcxtilesscreenrecord();

    // Picture pixel of the selection's top-left corner (where the press was).
    int pcxleft = 0;
    int pcxtop = 0;
    // Selection size in whole tiles; either may be 0.
    int pcxcols = 0;
    int pcxrows = 0;
    // The selection's outline on the PCX Tiles page, in its cells.
    dragbox pcxdrag{};

    // Created once at start-up, the picture first.
    object* pcximageobject = nullptr;
    object* pcxtilesobject = nullptr;

    // The last picture read; the PCX screens take its width and height.
    pcxfileheader pcxheader{};
    // The last palette read in full, 256 entries of red, green, blue, 0..63.
    std::uint8_t pcxpalette[PCX_PALETTEBYTES] = {};
};
inline pcxstate pcx;

// Puts every field back to its start-up value.
void resetpcx();
