// The pictures of the 256 tiles kept in page 2, for latch copies.
#pragma once

#include <cstdint>

inline constexpr int TILEIMAGE_PAGE = 2;
inline constexpr std::uint16_t TILEIMAGE_SEGMENT = 0xA800;

// All 256 images from the tileset; hides the pointer itself.
void buildtileimages();
// Tile t's image again after its pixels changed; hides the pointer itself.
void updatetileimage(int t);
// Tile s's pixels over tile d's, then d's image.
void copytile(int s, int d);
// Paints tile t with its top-left at (x, y) of the draw target by latch copy;
// x is taken down to a multiple of 4.
void painttile(int t, int x, int y);
