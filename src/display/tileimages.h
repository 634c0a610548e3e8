// The pictures of the 256 tiles kept in page 2, for latch copies.
#pragma once

#include <cstdint>

inline constexpr int TILEIMAGE_PAGE = 2;
inline constexpr std::uint16_t TILEIMAGE_SEGMENT = 0xA800;

// Tile t's image from its tilewidth x tileheight pixels, row by row; the draw
// page is left as it was. Callers hide the pointer.
void writetileimage(int t, const std::uint8_t* pixels);
// Paints tile t with its top-left at (x, y) of the draw target by latch copy;
// x is taken down to a multiple of 4.
void painttile(int t, int x, int y);
