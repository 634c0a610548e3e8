// Pixels, lines, outlines and filled rectangles on the draw target.
// Nothing here hides the pointer or clips (plotpixel excepted).
#pragma once

#include <cstdint>

// Map Mask of the first byte of a span, from column mod 4 rightwards, and of
// the last byte, up to column mod 4. Bit k is plane k.
inline constexpr std::uint8_t startmask[4] = {0x0F, 0x0E, 0x0C, 0x08};
inline constexpr std::uint8_t endmask[4] = {0x01, 0x03, 0x07, 0x0F};

void drawpixel(int x, int y, int colour);
// 1 when drawn; 0 when refused: only 0 <= x <= 318, 0 <= y <= 199 are drawn.
int plotpixel(int x, int y, int colour);
int readpixel(int x, int y);
// Lines honour plotmode; the end points are drawn and may come in any order.
void drawhline(int y, int x1, int x2, int colour);
void drawvline(int x, int y1, int y2, int colour);
void drawline(int x1, int y1, int x2, int y2, int colour);
// Outline of the rectangle with corners (x1, y1) and (x2, y2); honours plotmode.
void drawframe(int x1, int y1, int x2, int y2, int colour);
// Filled rectangle, corners inclusive, in any order; always copies.
void fillrect(int x1, int y1, int x2, int y2, int colour);
