/*
 * Lets the user stretch a line or frame from a fixed anchor while a button is held. dragline and
 * dragframe pass their shape to rubberband, which reads the anchor from x and y and leaves the
 * last position handled in them. If no button is down on entry, both stay unchanged.
 */
#include "base/screensize.h"
#include "display/linewalk.h"
#include "display/primitives.h"
#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "ui/dragbox.h"
#include "ui/mainloop.h"
#include "ui/modal.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Snaps v to anchor + 1 + k x step when the rounded position is at or past
// the anchor, and to anchor - 1 - k x step (k >= 1) when it is before it.
int snap(int v, int anchor, int step) {
    // With anchor 100 and step 8, v 105 gives t 109 and the result 109, while v 90 gives t 94 and
    // the result 91.
    const int t = v + step / 2;
    if (t >= anchor) return t - (t - anchor) % step + 1;
    return t - step + (anchor - t - 1) % step;
}

void orderrange(int& lo, int& hi, int limit) {
    if (lo > hi) std::swap(lo, hi);
    lo = std::max(lo, 0);
    hi = std::min(hi, limit);
}

void drawlineshape(int ax, int ay, int x, int y, int colour) {
    drawline(ax, ay, x, y, colour);
}

void drawframeshape(int ax, int ay, int x, int y, int colour) {
    drawframe(ax, ay, x, y, colour);
}

} // namespace

void rubberband(int& x, int& y, int xmin, int xmax, int ymin, int ymax, int xstep, int ystep,
                int colour, rubberfeedback feedback, rubbershape shape) {
    const int ax = x;
    const int ay = y;
    helpmodescope mode(HELP_DRAG);
    // std::clamp needs its lower bound not above the upper, which holds as long as the range given
    // touches the screen.
    orderrange(xmin, xmax, SCREEN_WIDTH - 1);
    orderrange(ymin, ymax, SCREEN_HEIGHT - 1);
    xstep = std::max(xstep, 0);
    ystep = std::max(ystep, 0);
    const bool snapping = xstep > 1 || ystep > 1;

    hidepointer();
    setplotmode(PLOT_XOR);
    while (input.buttons) {
        const int lx = input.pointerx;
        const int ly = input.pointery;
        x = std::clamp(lx, xmin, xmax);
        y = std::clamp(ly, ymin, ymax);
        if (xstep > 1) x = snap(x, ax, xstep);
        if (ystep > 1) y = snap(y, ay, ystep);
        // Snapping can step past the range: anchor 104, step 8 and v 319 give 321, so the result
        // is clamped again.
        x = std::clamp(x, xmin, xmax);
        y = std::clamp(y, ymin, ymax);
        if (feedback) feedback(ax, ay, x, y);
        if (shape) shape(ax, ay, x, y, colour);
        // When snapping, the shape can stand away from the pointer, so the pointer is shown while
        // waiting. It is hidden again before the shape is erased.
        if (snapping) showpointer();
        do {
            pollinput();
            clearkey();
        } while (input.pointerx == lx && input.pointery == ly && input.buttons);
        if (snapping) hidepointer();
        // In XOR mode a second identical draw removes the first, so the arguments must match the
        // call above exactly.
        if (shape) shape(ax, ay, x, y, colour);
    }
    setplotmode(PLOT_COPY);
    showpointer();
}

void dragline(int& x, int& y, int xmin, int xmax, int ymin, int ymax, int xstep, int ystep,
              int colour, rubberfeedback feedback) {
    rubberband(x, y, xmin, xmax, ymin, ymax, xstep, ystep, colour, feedback, drawlineshape);
}

void dragframe(int& x, int& y, int xmin, int xmax, int ymin, int ymax, int xstep, int ystep,
               int colour, rubberfeedback feedback) {
    rubberband(x, y, xmin, xmax, ymin, ymax, xstep, ystep, colour, feedback, drawframeshape);
}

void linewalk(int x1, int y1, int x2, int y2, linepoint f) {
    if (f) walkline(x1, y1, x2, y2, f);
}
