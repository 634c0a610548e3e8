/*
 * Draws objects and text boxes, and carries objects through being shown, moved and hidden. Object
 * drawing first tests that the object is registered and shown, so the shown flag must be set
 * before an object is drawn and still be set when it is erased. Contents come from the object's
 * own callbacks: one for the whole object is preferred, otherwise one is run cell by cell.
 */
#include "ui/draw.h"

#include "display/colours.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "input/pointer.h"
#include "ui/state.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int TEXTMARGIN = 2; // blank pixels around the lines of a text box

bool drawable(const object* ob) {
    return isregistered(ob) && isshown(ob);
}

} // namespace

void showobject(object* ob) {
    if (!isregistered(ob)) return;
    ob->flags |= OB_ACTIVE | OB_SHOWN;
    drawobject(ob);
}

void enableobject(object* ob) {
    if (!isregistered(ob)) return;
    ob->flags |= OB_SHOWN;
    drawobject(ob);
}

void hideobject(object* ob) {
    if (!isregistered(ob)) return;
    if (ob == ui.currentobject) setcurrent(-1);
    // Erased while still flagged as shown, since eraseobject does nothing for an object that is
    // not.
    eraseobject(ob);
    ob->flags &= ~(OB_SHOWN | OB_ACTIVE);
}

void drawobject(object* ob) {
    if (!drawable(ob)) return;
    hidepointer();
    if (ob->grid >= 0) {
        // A grid as wide or as high as the screen has its last line just off it.
        const int right = std::min(ob->x + ob->width - 1, SCREEN_WIDTH - 1);
        const int bottom = std::min(ob->y + ob->height - 1, SCREEN_HEIGHT - 1);
        // One line more than there are cells, so the last cell is closed too: 3 columns of 10 at x
        // 0 give lines at 0, 10, 20 and 30.
        for (int i = 0; i <= ob->cols; ++i) {
            const int x = ob->x + i * ob->cellwidth;
            if (x < SCREEN_WIDTH) drawvline(x, ob->y, bottom, ob->grid);
        }
        for (int j = 0; j <= ob->rows; ++j) {
            const int y = ob->y + j * ob->cellheight;
            if (y < SCREEN_HEIGHT) drawhline(y, ob->x, right, ob->grid);
        }
    }
    drawborder(ob);
    if (ob->drawall != nullptr) {
        ob->drawall(ob);
    } else if (ob->drawcell != nullptr) {
        for (int c = 0; c < ob->cols; ++c)
            for (int r = 0; r < ob->rows; ++r)
                ob->drawcell(ob, c, r);
    }
    showpointer();
}

void drawborder(object* ob) {
    if (!drawable(ob) || ob->border < 0) return;
    hidepointer();
    // The frame lies one pixel outside the area: x 10 and width 20 cover 10 to 29, and the frame
    // runs at 9 and 30.
    drawframe(ob->x - 1, ob->y - 1, ob->x + ob->width, ob->y + ob->height, ob->border);
    showpointer();
}

void eraseobject(object* ob) {
    if (!drawable(ob)) return;
    hidepointer();
    // Widens the fill by the border's pixel on each side when there is a border.
    const int edge = ob->border < 0 ? 0 : 1;
    fillrect(ob->x - edge, ob->y - edge, std::min(ob->x + ob->width - 1 + edge, SCREEN_WIDTH - 1),
             std::min(ob->y + ob->height - 1 + edge, SCREEN_HEIGHT - 1), COLOUR_BLACK);
    showpointer();
}

void redrawcell(object* ob, int col, int row) {
    if (!drawable(ob) || ob->drawcell == nullptr) return;
    if (col < 0 || col >= ob->cols || row < 0 || row >= ob->rows) return;
    hidepointer();
    ob->drawcell(ob, col, row);
    showpointer();
}

void framecell(object* ob, int col, int row, int colour) {
    if (!drawable(ob)) return;
    hidepointer();
    drawframe(ob->x + col * ob->cellwidth, ob->y + row * ob->cellheight,
              ob->x + (col + 1) * ob->cellwidth, ob->y + (row + 1) * ob->cellheight, colour);
    showpointer();
}

void moveobject(object* ob, int x, int y) {
    if (!isregistered(ob)) return;
    // The old area is cleared before the origin changes, as eraseobject works from the present x
    // and y.
    eraseobject(ob);
    ob->x = x;
    ob->y = y;
    layoutobject(ob);
    drawobject(ob);
}

void celltext(object* ob, int col, int row, int fg, int bg, int hot, const char* text) {
    if (!drawable(ob) || text == nullptr) return;
    int n = static_cast<int>(std::strlen(text));
    int px = 0;
    int py = 0;
    celltopixel(ob, col, row, px, py);
    int tx = px + ob->cellwidth / 2 - (GLYPH_SIZE / 2) * n + 1;
    int ty = py + ob->cellheight / 2 - 3;
    hidepointer();
    // With a grid the fill starts one pixel in, so the lines on the cell's left and top edges
    // survive.
    if (ob->grid >= 0)
        fillrect(px + 1, py + 1, px + ob->cellwidth - 1, py + ob->cellheight - 1, bg);
    else
        fillrect(px, py, px + ob->cellwidth - 1, py + ob->cellheight - 1, bg);
    drawtext(text, fg, bg, hot, tx, ty);
    showpointer();
}

void measuretext(const char* text, int& width, int& height) {
    width = 0;
    height = 0;
    if (text == nullptr || *text == '\0') return;
    int lines = 1;
    int longest = 0;
    int length = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '\n') {
            ++lines;
            length = 0;
            continue;
        }
        ++length;
        if (length > longest) longest = length;
    }
    // Lines of 2 and 3 letters give 3 glyphs by 2, plus 4 pixels of margin each way. A final
    // newline counts as one more, empty line.
    width = GLYPH_SIZE * longest + 2 * TEXTMARGIN;
    height = GLYPH_SIZE * lines + 2 * TEXTMARGIN;
}

void textbox(const char* text, int fg, int bg, int hot, int x, int y) {
    int w = 0;
    int h = 0;
    measuretext(text, w, h);
    if (w == 0) return;
    hidepointer();
    fillrect(x, y, x + w - 1, y + h - 1, bg);
    int k = 0;
    std::string line;
    for (const char* p = text;; ++p) {
        // The terminating zero ends a line as a newline does, so the last line is drawn before the
        // loop stops.
        if (*p == '\n' || *p == '\0') {
            drawtext(line.c_str(), fg, bg, hot, x + TEXTMARGIN, y + TEXTMARGIN + GLYPH_SIZE * k);
            line.clear();
            ++k;
            if (*p == '\0') break;
            continue;
        }
        line += *p;
    }
    showpointer();
}
