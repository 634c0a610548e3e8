// Sloped lines and rectangle outlines.

#include "display/linewalk.h"
#include "display/primitives.h"
#include "display/vga.h"

void drawline(int x1, int y1, int x2, int y2, int colour) {
    if (x1 == x2) {
        drawvline(x1, y1, y2, colour);
        return;
    }
    if (y1 == y2) {
        drawhline(y1, x1, x2, colour);
        return;
    }
    // Each point is visited once, so in PLOT_XOR drawing the same line again restores the pixels.
    walkline(x1, y1, x2, y2, [colour](int x, int y) { vga::plotpixelmode(x, y, colour); });
}

void drawframe(int x1, int y1, int x2, int y2, int colour) {
    // The sides overlap at the corners, so PLOT_XOR flips those pixels an even number of times and
    // leaves them unchanged.
    drawvline(x1, y1, y2, colour);
    drawhline(y1, x1, x2, colour);
    drawvline(x2, y1, y2, colour);
    drawhline(y2, x1, x2, colour);
}
