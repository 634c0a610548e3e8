// Sloped lines and rectangle outlines.
#include <cstdlib>
#include <utility>

#include "display/primitives.h"
#include "display/vga.h"

namespace {

// Steps the major coordinate from a1 to a2 (a1 < a2), the minor one by
// minorstep whenever the decision is not negative: ties move it too.
template <typename Plot> void walk(int a1, int b1, int a2, int b2, Plot plot) {
    const int da = a2 - a1;
    const int db = std::abs(b2 - b1);
    const int minorstep = b2 > b1 ? 1 : -1;
    int d = 2 * db - da;
    int b = b1;
    for (int a = a1; a < a2; ++a) {
        plot(a, b);
        if (d >= 0) {
            b += minorstep;
            d += 2 * db - 2 * da;
        } else {
            d += 2 * db;
        }
    }
    plot(a2, b2);
}

} // namespace

void drawline(int x1, int y1, int x2, int y2, int colour) {
    if (x1 == x2) {
        drawvline(x1, y1, y2, colour);
        return;
    }
    if (y1 == y2) {
        drawhline(y1, x1, x2, colour);
        return;
    }
    if (std::abs(y2 - y1) > std::abs(x2 - x1)) {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        walk(y1, x1, y2, x2, [colour](int y, int x) { vga::plotpixelmode(x, y, colour); });
    } else {
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        walk(x1, y1, x2, y2, [colour](int x, int y) { vga::plotpixelmode(x, y, colour); });
    }
}

void drawframe(int x1, int y1, int x2, int y2, int colour) {
    drawvline(x1, y1, y2, colour);
    drawhline(y1, x1, x2, colour);
    drawvline(x2, y1, y2, colour);
    drawhline(y2, x1, x2, colour);
}
