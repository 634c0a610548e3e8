// Importing a PCX picture: decoded onto display page 1 for the PCX screens,
// its palette kept and, with the Colours option on, taken into the colour map.
#pragma once

#include "formats/pcxdecoder.h"
#include "pcx/state.h"

#include <cstdint>
#include <cstdio>

// The display page the picture is decoded onto and shown from.
inline constexpr int PCX_PAGE = 1;

// The last picture read and its palette are pcx.pcxheader and pcx.pcxpalette.

// Reads the open file from its start onto page 1, whichever page is drawn on
// or shown, filling header and pcxpalette. A result of pcxdecoder.h.
int readpcx(std::FILE* file, pcxfileheader& header);

// 1 when the picture is on page 1 (the colour map taken over when the Colours
// option is on and the palette was read); 0 when it was refused or the file
// did not open. Reports every outcome but success.
int importpcx(const char* name);
// The same for a file already open; closes it.
int importpcxfile(std::FILE* file);
