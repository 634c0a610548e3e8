// Moving the colour map between memory and the adapter's colour registers,
// and the one-step undo copy of it (document.huebackup).
#pragma once

#include "document/document.h"

#include <cstdint>

void readpalette(); // adapter registers -> colourmap
void setpalette();  // colourmap -> adapter, all 256 entries as they are
void sethue(int n); // entry n -> its register, each component masked to 6 bits
void savehues();    // colourmap -> huebackup
// Exchange colourmap and huebackup, then setpalette; a step of the history.
void swaphues();
// Entries 16..255 of a 768-byte red, green, blue table -> colourmap, then
// setpalette; a step of the history.
void loadhues(const std::uint8_t* table);
