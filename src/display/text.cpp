/*
 * Draws text cell by cell from the BIOS graphics font, sending all 64 pixels of a character
 * through drawpixel, so nothing is clipped and plotmode has no effect.
 */
#include "display/text.h"

#include "display/primitives.h"
#include "platform/adapter/bios.h"

#include <cstdint>

namespace {

constexpr std::uint8_t HOT_MARK = 0x80;

} // namespace

void drawtext(const char* text, int fg, int bg, int hot, int x, int y) {
    if (!text) return;
    const std::uint8_t* font = bios::graphicsfont();
    for (const char* p = text; *p; ++p, x += GLYPH_SIZE) {
        const std::uint8_t c = static_cast<std::uint8_t>(*p);
        // Bit 7 only chooses the ink: 0xC1 shows glyph 0x41 in hot.
        const std::uint8_t* glyph = font + (c & 0x7F) * GLYPH_SIZE;
        const int ink = (c & HOT_MARK) ? hot : fg;
        for (int row = 0; row < GLYPH_SIZE; ++row) {
            const std::uint8_t bits = glyph[row];
            for (int col = 0; col < GLYPH_SIZE; ++col) {
                const bool set = (bits & (0x80 >> col)) != 0;
                drawpixel(x + col, y + row, set ? ink : bg);
            }
        }
    }
}
