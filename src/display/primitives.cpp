// Pixels, horizontal and vertical spans, filled rectangles.
#include "display/primitives.h"

#include "display/vga.h"
#include "display/video.h"

#include <utility>

namespace {

// Columns x1..x2 (x1 <= x2) of rows y1..y2 (y1 <= y2) with colour, four pixels
// per byte address between the edge columns. The Map Mask changes once per
// band of byte columns: the first, the whole ones between, the last.
void fillspan(int x1, int x2, int y1, int y2, int colour) {
    // Callers sort the ends first; the two corners being on screen then puts the whole rectangle
    // there.
    assert(vga::onscreen(x1, y1) && vga::onscreen(x2, y2));
    const std::uint8_t value = static_cast<std::uint8_t>(colour);
    // Pixels 5 to 14 run from byte 1 to byte 3: mask 0Eh writes 5 to 7, the whole byte 2 writes 8
    // to 11, mask 07h writes 12 to 14.
    const int first = x1 >> 2;
    const int last = x2 >> 2;
    auto column = [&](int byte, int width, std::uint8_t mask) {
        vga::setmapmask(mask);
        for (int y = y1; y <= y2; ++y) {
            const int row = y * ROW_BYTES;
            for (int b = byte; b < byte + width; ++b)
                vga::writebyte(row + b, value);
        }
    };
    if (first == last) {
        // Both ends share one byte, so only planes in both masks are written: pixels 5 to 6 give
        // 0Eh & 07h = 06h.
        column(first, 1, startmask[x1 & 3] & endmask[x2 & 3]);
        return;
    }
    column(first, 1, startmask[x1 & 3]);
    if (last - first > 1) column(first + 1, last - first - 1, adapter::MAP_MASK_ALL_PLANES);
    column(last, 1, endmask[x2 & 3]);
}

} // namespace

void drawpixel(int x, int y, int colour) {
    vga::setmapmask(vga::planebit(x));
    vga::writebyte(vga::pixeladdress(x, y), static_cast<std::uint8_t>(colour));
}

int plotpixel(int x, int y, int colour) {
    // Tested here because drawpixel does not clip; its address is merely asserted to be on screen.
    if (x < 0 || x > SCREEN_WIDTH - 2 || y < 0 || y > SCREEN_HEIGHT - 1) return 0;
    drawpixel(x, y, colour);
    return 1;
}

int readpixel(int x, int y) {
    // Four pixels share a byte address, and the read plane picks one of them.
    vga::setreadmap(x & 3);
    return vga::readbyte(vga::pixeladdress(x, y));
}

void drawhline(int y, int x1, int x2, int colour) {
    if (x1 > x2) std::swap(x1, x2);
    if (display.plotmode != PLOT_XOR) {
        fillspan(x1, x2, y, y, colour);
        return;
    }
    // XOR needs each pixel's old value and a read returns a single plane, so the four-pixel writes
    // of fillspan cannot serve. Drawing the same line twice restores the pixels.
    for (int x = x1; x <= x2; ++x)
        vga::plotpixelmode(x, y, colour);
}

void drawvline(int x, int y1, int y2, int colour) {
    if (y1 > y2) std::swap(y1, y2);
    assert(vga::onscreen(x, y1) && vga::onscreen(x, y2));
    const std::uint8_t value = static_cast<std::uint8_t>(colour);
    const bool xormode = display.plotmode == PLOT_XOR;
    // A column stays in one plane, so the registers are set once before the loop; xorbyte relies
    // on both naming that plane.
    vga::setmapmask(vga::planebit(x));
    if (xormode) vga::setreadmap(x & 3);
    for (int y = y1; y <= y2; ++y) {
        const int address = vga::pixeladdress(x, y);
        if (xormode)
            vga::xorbyte(address, value);
        else
            vga::writebyte(address, value);
    }
}

void fillrect(int x1, int y1, int x2, int y2, int colour) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    fillspan(x1, x2, y1, y2, colour);
}
