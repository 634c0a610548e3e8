/*
 * Keeps an XOR frame over an object in step with the pointer. The same drawing both puts the frame
 * up and takes it off, so an erase must use the exact rectangle last drawn, which the box stores.
 * A hide count, starting at 1, decides whether it is on the screen: tracking moves it only at 0,
 * and changes of size or hot spot go between a hide and a show.
 */
#include "ui/dragbox.h"

#include "display/primitives.h"
#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "ui/object.h"

#include <algorithm>

void initdragbox(dragbox* box, object* owner, int cols, int rows, int style, int snap, int colour) {
    box->left = -1;
    box->top = -1;
    box->right = -1;
    box->bottom = -1;
    box->cols = cols;
    box->rows = rows;
    box->hotx = owner->cellwidth / 2;
    box->hoty = owner->cellheight / 2;
    box->style = style;
    box->snap = snap;
    box->hidden = 1;
    box->colour = colour;
    box->owner = owner;
}

void drawdragbox(dragbox* box, int show) {
    const bool hides = box->style == DB_HIDEPOINTER;
    if (!show && hides) hidepointer();
    // A box of no cells in a direction has no frame to draw.
    if (box->right >= box->left && box->bottom >= box->top) {
        setplotmode(PLOT_XOR);
        drawframe(box->left, box->top, box->right, box->bottom, box->colour);
        setplotmode(PLOT_COPY);
    }
    if (show && hides) showpointer();
}

void placedragbox(dragbox* box) {
    const object* owner = box->owner;
    if (box->snap) {
        int col = 0;
        int row = 0;
        pixeltocell(owner, input.pointerx, input.pointery, col, row);
        celltopixel(owner, col, row, box->left, box->top);
    } else {
        box->left = input.pointerx - box->hotx;
        box->top = input.pointery - box->hoty;
    }
    // The far edges are computed before the near ones are clipped, so a box over the owner's edge
    // is cut, not shifted: with owner x 100, 3 cells of 10 and left 95, right is 124 and clipping
    // leaves 100 to 124.
    box->right = box->left + box->cols * owner->cellwidth - 1;
    box->bottom = box->top + box->rows * owner->cellheight - 1;
    box->left = std::max(box->left, owner->x);
    box->top = std::max(box->top, owner->y);
    // An owner whose last grid line is off the screen cuts the box at the edge.
    box->right = std::min({box->right, owner->x + owner->width - 1, SCREEN_WIDTH - 1});
    box->bottom = std::min({box->bottom, owner->y + owner->height - 1, SCREEN_HEIGHT - 1});
}

namespace {

// A box that was shown while its owner was not has never been placed.
bool placed(const dragbox* box) {
    return box->left >= 0;
}

} // namespace

void hidedragbox(dragbox* box) {
    if (isshown(box->owner) && box->hidden == 0 && placed(box)) drawdragbox(box, 0);
    ++box->hidden;
}

void showdragbox(dragbox* box) {
    // Shows beyond the matching hides do nothing, so the count does not fall below 0 here.
    if (box->hidden == 0) return;
    if (--box->hidden > 0) return;
    if (isshown(box->owner)) {
        placedragbox(box);
        drawdragbox(box, 1);
    }
}

void trackdragbox(dragbox* box) {
    if (!isshown(box->owner) || box->hidden != 0) return;
    // The copy holds the rectangle on the screen, which placedragbox is about to overwrite and the
    // erase below needs.
    dragbox old = *box;
    placedragbox(box);
    if (!placed(&old)) {
        if (box->style == DB_HIDEPOINTER) hidepointer();
        drawdragbox(box, 1);
        return;
    }
    if (old.left == box->left && old.top == box->top && old.right == box->right &&
        old.bottom == box->bottom)
        return;
    drawdragbox(&old, 0);
    drawdragbox(box, 1);
}

void setdragboxsize(dragbox* box, int cols, int rows) {
    hidedragbox(box);
    box->cols = cols;
    box->rows = rows;
    showdragbox(box);
}

void setdragboxhot(dragbox* box, int hotx, int hoty) {
    hidedragbox(box);
    box->hotx = hotx;
    box->hoty = hoty;
    showdragbox(box);
}
