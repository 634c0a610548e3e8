// The picture the adapter shows: what the CRT Controller's scan reads from
// the planes, through the DAC, as 32-bit pixels, optionally enlarged by
// a whole number. In text mode the picture is black.
#pragma once

#include "platform/adapter/crtc.h"
#include "platform/host/changes.h"

#include <array>
#include <cstdint>

namespace host {

using adapter::SCREEN_HEIGHT;
using adapter::SCREEN_WIDTH;

using pixellookup = std::array<std::uint32_t, 256>;

// A 6-bit DAC component as 8 bits: 0 stays 0, 63 becomes 255.
constexpr std::uint8_t eightbit(std::uint8_t v) {
    return static_cast<std::uint8_t>((v << 2) | (v >> 4));
}

// The DAC as 0x00RRGGBB values.
pixellookup daclookup();

// Writes screen rows firstrow..lastrow, each scale x scale output pixels per
// screen pixel, into out (row r of the screen starts at out + r * scale * pitch;
// pitch counts pixels). colours maps a pixel value to an output pixel.
void convertframe(std::uint32_t* out, int pitch, int scale, const pixellookup& colours,
                  int firstrow = 0, int lastrow = SCREEN_HEIGHT - 1);

// The same for the screen pixels of one area only (widened to whole fetches
// of four pixels); out is still where screen pixel (0, 0) goes.
void convertarea(std::uint32_t* out, int pitch, int scale, const pixellookup& colours,
                 const screenarea& area);

} // namespace host
