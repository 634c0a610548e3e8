// 8 x 8 text from the adapter's graphics font.
#pragma once

// Width and height of a character cell.
inline constexpr int GLYPH_SIZE = 8;

// Draws a zero-terminated string with its first character's top-left at
// (x, y), opaque on bg. Characters with bit 7 set are drawn in hot; a null
// text draws nothing.
void drawtext(const char* text, int fg, int bg, int hot, int x, int y);
