/*
 * Builds menus out of objects and turns key and pointer presses on them into calls of the menu's
 * callback. newmenu ties a free record in ui.menutable to a registered object, and the object's
 * callbacks find their way back to the record through findmenu. Choices reach menuselect by two
 * routes: menuhandler for a menu that stays on the screen, and the loop in popupmenu for one
 * opened over it. Items are numbered row by row, and labels, hotkeys and onselect share that
 * numbering.
 */
#include "ui/menu.h"

#include "input/input.h"
#include "input/state.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/modal.h"
#include "ui/popup.h"
#include "ui/state.h"

#include <cctype>
#include <cstring>

namespace {

constexpr int ITEMHEIGHT = 10;

int itemcount(const menu* m) {
    return m->object->cols * m->object->rows;
}

const char* itemlabel(const menu* m, int col, int row) {
    return m->labels[col + row * m->object->cols];
}

} // namespace

// The first character with bit 7 set decides and later marks are ignored: a byte of 0xC6 gives
// 0x46, 'F', and so 'f'.
char labelhotkey(const char* label) {
    for (const char* p = label; p != nullptr && *p != '\0'; ++p)
        if (const unsigned char c = static_cast<unsigned char>(*p); c & 0x80)
            return static_cast<char>(std::tolower(c & 0x7F));
    return 0;
}

menu* newmenu(int x, int y, int cols, int rows, const char* const* labels,
              const menucolours& colours, onselectfn onselect) {
    if (cols * rows > MAXMENUITEMS) return nullptr;
    menu* m = nullptr;
    // The record is filled in only after addobject succeeds, so a failure on the way leaves it
    // free.
    for (menu& record : ui.menutable) {
        if (record.object == nullptr) {
            m = &record;
            break;
        }
    }
    if (m == nullptr) return nullptr;
    int longest = 0;
    for (int i = 0; i < cols * rows; ++i) {
        int n = labels[i] != nullptr ? static_cast<int>(std::strlen(labels[i])) : 0;
        if (n > longest) longest = n;
    }
    object* ob = newobject();
    if (ob == nullptr) return nullptr;
    ob->x = x;
    ob->y = y;
    ob->cols = cols;
    ob->rows = rows;
    // All columns share the width of the longest label plus one glyph: a longest label of 5
    // characters gives cells 6 glyphs wide.
    ob->cellwidth = GLYPH_SIZE * longest + GLYPH_SIZE;
    ob->cellheight = ITEMHEIGHT;
    ob->grid = colours.grid;
    ob->eventmask = EV_LPRESS | EV_RPRESS | EV_KEY;
    ob->drawcell = menudrawcell;
    ob->handler = menuhandler;
    // addobject lays the object out from the fields set above. When it returns 0 the table has not
    // taken the object, so it is still ours to delete.
    if (addobject(ob) == 0) {
        delete ob;
        return nullptr;
    }
    *m = menu{ob, labels, {}, colours.fg, colours.bg, colours.hot, onselect};
    // Hot keys are read once, here. The record keeps the caller's labels pointer, so that array
    // must outlive the menu, and moving a mark later does not change the key.
    for (int i = 0; i < cols * rows; ++i)
        m->hotkeys[i] = labelhotkey(labels[i]);
    return m;
}

int menuhotkey(const menu* m, int item) {
    if (item < 0 || item >= itemcount(m)) return 0;
    return m->hotkeys[item];
}

menu* findmenu(const object* ob) {
    if (!isregistered(ob)) return nullptr;
    for (menu& record : ui.menutable)
        if (record.object != nullptr && record.object->id == ob->id) return &record;
    return nullptr;
}

void menudrawcell(object* ob, int col, int row) {
    const menu* m = findmenu(ob);
    if (m == nullptr || col < 0 || col >= ob->cols || row < 0 || row >= ob->rows) return;
    celltext(ob, col, row, m->fg, m->bg, m->hot, itemlabel(m, col, row));
}

// Stored keys are lower case, so key must be too: 'F' does not find 'f'. If two items share a key
// the lower-numbered one wins. With 3 columns, item 5 comes back as column 2, row 1.
int menuhotkey(const menu* m, int key, int& col, int& row) {
    if (m == nullptr || m->object == nullptr || key <= 0) return 0;
    int cols = m->object->cols;
    for (int i = 0; i < itemcount(m); ++i) {
        if (m->hotkeys[i] != '\0' && static_cast<unsigned char>(m->hotkeys[i]) == key) {
            col = i % cols;
            row = i / cols;
            return 1;
        }
    }
    return 0;
}

int menuselect(menu* m, int bykey, int col, int row) {
    if (m == nullptr || m->object == nullptr) return MENU_KEEPOPEN;
    object* ob = m->object;
    if (col < 0 || col >= ob->cols || row < 0 || row >= ob->rows) return MENU_KEEPOPEN;
    celltext(ob, col, row, m->bg, m->fg, m->bg, itemlabel(m, col, row));
    // A pointer choice counts only if the button is released over the pressed item, so sliding off
    // cancels it. A key choice skips this test.
    if (!bykey) waitrelease();
    int result = MENU_KEEPOPEN;
    bool chosen = bykey != 0;
    if (!chosen && objectcontains(ob, input.pointerx, input.pointery)) {
        int c = 0;
        int r = 0;
        pixeltocell(ob, input.pointerx, input.pointery, c, r);
        chosen = c == col && r == row;
    }
    if (chosen && m->onselect != nullptr) result = m->onselect(m, col + row * ob->cols);
    redrawcell(ob, col, row);
    return result;
}

int menuhandler(object* ob, int flags, int px, int py) {
    helpmodescope scope(HELP_MENU);
    menu* m = findmenu(ob);
    if (m == nullptr) return 0;
    int col = 0;
    int row = 0;
    if (flags & EV_KEY) {
        // An unmatched key is left uncleared and reported as not consumed.
        if (!menuhotkey(m, input.eventkey, col, row)) return 0;
        clearkey();
        menuselect(m, 1, col, row);
        return 1;
    }
    pixeltocell(ob, px, py, col, row);
    menuselect(m, 0, col, row);
    return 1;
}

int popupmenu(menu* m) {
    if (m == nullptr || m->object == nullptr) return MENU_KEEPOPEN;
    object* ob = m->object;
    helpmodescope scope(HELP_POPUPMENU);
    // Only currentobject changes, not currentindex, so no enter or leave callback runs.
    object* savedcurrent = ui.currentobject;
    ui.currentobject = ob;

    scopedpopup saved;
    // The pixels must be saved before showobject draws over them.
    openpopup(&saved.p, ob->x, ob->y, ob->width, ob->height);
    showobject(ob);

    int result = MENU_KEEPOPEN;
    for (;;) {
        waitpress();
        int col = 0;
        int row = 0;
        if (input.eventflags & EV_KEY) {
            if (input.eventkey == 0) {
                clearkey();
                continue;
            }
            // A key that belongs to no item dismisses the menu, as does a press outside it below.
            if (!menuhotkey(m, input.eventkey, col, row)) {
                clearkey();
                result = MENU_KEEPOPEN;
                break;
            }
            clearkey();
            result = menuselect(m, 1, col, row);
        } else {
            if (!objectcontains(ob, input.pointerx, input.pointery)) {
                result = MENU_KEEPOPEN;
                break;
            }
            pixeltocell(ob, input.pointerx, input.pointery, col, row);
            result = menuselect(m, 0, col, row);
        }
        if (result != MENU_KEEPOPEN) break;
    }

    // A callback that took the menu down has switched the screen.
    const bool switched = !isshown(ob);
    if (!switched) {
        hideobject(ob);
        closepopup(&saved.p);
    }
    // The saved pixels are released on every way out, also when a callback
    // already took the menu down and they must not be put back. After a
    // switch the remembered object is the old screen's: F1 must not show its
    // help, so none is current until the next event.
    ui.currentobject = switched ? nullptr : savedcurrent;
    return result;
}

void settogglelabel(char* label, int on) {
    // An empty label is left alone, since writing to it would overwrite its terminator.
    if (label != nullptr && label[0] != '\0') label[0] = on ? TOGGLE_ON : TOGGLE_OFF;
}

int togglelabelon(const char* label) {
    return label != nullptr && label[0] == TOGGLE_ON;
}
