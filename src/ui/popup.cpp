/*
 * Saves and restores the pixels under a pop-up. A record goes through openpopup, closepopup and
 * freepopup in that order; closing only puts the pixels back, so the memory is held until
 * freepopup.
 */
#include "ui/popup.h"

#include "display/blit.h"
#include "display/primitives.h"
#include "input/pointer.h"
#include "ui/draw.h"
#include "ui/object.h"

#include <new>

int openpopup(popup* p, int x, int y, int w, int h) {
    p->image = new (std::nothrow) unsigned char[static_cast<std::size_t>(w) * h];
    if (!p->image) return 0;
    // The pointer is hidden so that its picture is not saved with the background.
    hidepointer();
    getimage(x, y, w, h, p->image);
    showpointer();
    p->x = x;
    p->y = y;
    p->w = w;
    p->h = h;
    return 1;
}

void closepopup(popup* p) {
    if (!p->image) return;
    hidepointer();
    putimage(p->image, p->w, p->h, p->x, p->y);
    showpointer();
}

void freepopup(popup* p) {
    delete[] p->image;
    p->image = nullptr;
}

int popupbox(popup* p, int x, int y, int fg, int bg, int hot, const char* text) {
    int w = 0;
    int h = 0;
    measuretext(text, w, h);
    // Placed before saving, so the saved and drawn rectangles agree.
    placebox(x, y, w, h);
    if (!openpopup(p, x, y, w, h)) return 0;
    fillrect(x, y, x + w - 1, y + h - 1, bg);
    textbox(text, fg, bg, hot, x, y);
    drawframe(x, y, x + w - 1, y + h - 1, fg);
    return 1;
}
