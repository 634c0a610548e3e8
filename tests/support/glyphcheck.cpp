/*
 * Compares drawn text with the font pixel by pixel, background included, and stops at the first
 * difference.
 */
#include "support/glyphcheck.h"

#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"

#include <cstdint>

std::string textmismatch(int page, int x, int y, const char* text, int fg, int bg, int hot) {
    const std::uint8_t* font = bios::graphicsfont();
    for (int i = 0; text[i] != '\0'; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // The top bit selects the hot colour and is masked off for the glyph, so 0xC1 is A in hot.
        int ink = (c & 0x80) ? hot : fg;
        const std::uint8_t* glyph = font + 8 * (c & 0x7F);
        for (int r = 0; r < 8; ++r) {
            for (int b = 0; b < 8; ++b) {
                // Bit 7 is the leftmost pixel: a row of 0x81 inks columns 0 and 7.
                int want = (glyph[r] & (0x80 >> b)) ? ink : bg;
                int px = x + 8 * i + b;
                int py = y + r;
                int got = adapter::pixel(page, px, py);
                if (got != want)
                    return "character " + std::to_string(i) + " pixel (" + std::to_string(px) +
                           ", " + std::to_string(py) + ") is " + std::to_string(got) + ", want " +
                           std::to_string(want);
            }
        }
    }
    return {};
}
