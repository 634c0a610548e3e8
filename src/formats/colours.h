// The colour map's 6-bit components and the 8-bit components of other
// formats.
#pragma once

#include "formats/indexedimage.h"

#include <cstdint>

// 0..63 to 0..255, the top bits repeated below, so that 63 gives 255. The
// display takes the low 6 bits of a stored component, and so does this.
inline std::uint8_t eightbit(std::uint8_t component) {
    const int c = component & 63;
    return static_cast<std::uint8_t>((c << 2) | (c >> 4));
}

// 0..255 to 0..63, as the PCX import scales a palette.
inline std::uint8_t sixbit(std::uint8_t component) {
    return static_cast<std::uint8_t>(component >> 2);
}

// The document's colour map, all 256 entries, in 8 bits.
std::vector<rgbcolour> colourmappalette();
