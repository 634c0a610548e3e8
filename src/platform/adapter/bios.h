// The video services of the adapter's firmware, as the program calls them.
#pragma once

#include <cstdint>

namespace bios {

// What a VGA leaves in the function register after function 1Ah.
inline constexpr std::uint8_t VGA_ANSWER = 0x1A;

inline constexpr std::uint8_t MODE_320X200X256 = 0x13;
inline constexpr std::uint8_t MODE_TEXT_80X25 = 0x03;

// Function 1Ah subfunction 00h. Returns the value left in the function
// register: VGA_ANSWER when a VGA answers. The host decides whether a display can
// be had (see host.h); without one the service does not answer.
std::uint8_t displaycombination();

// Function 00h: set a video mode. 13h: 320 x 200 in 256 colours, chained,
// the DAC loaded with the standard default palette. 03h: 80 x 25 text.
void setmode(std::uint8_t mode);

// Function 10h, subfunctions 10h (set one register), 12h (set a block) and
// 17h (read a block). Tables are red, green, blue triples.
void setdacregister(std::uint8_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
void setdacblock(int first, int count, const std::uint8_t* table);
void readdacblock(int first, int count, std::uint8_t* table);

// The 8 x 8 graphics font (interrupt vector 43h): 8 bytes per glyph, one per
// row from the top, bit 7 the leftmost pixel; codes 0-127 in the standard PC
// layout, 128-255 blank.
const std::uint8_t* graphicsfont();

// The standard palette that mode 13h loads into the DAC, 256 x 3 bytes.
const std::uint8_t* defaultpalette();

} // namespace bios
