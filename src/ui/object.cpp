/*
 * Keeps the table of objects, works out where each one lies and tracks which is current. A caller
 * fills in the record from newobject and passes it to addobject, which numbers it and computes the
 * rectangle the hit tests rely on. synccurrent matches the pointer against those rectangles and
 * hands the slot to setcurrent, which runs the leave and enter callbacks.
 */
#include "ui/object.h"

#include "display/video.h"
#include "input/input.h"
#include "input/state.h"
#include "ui/loopstate.h"
#include "ui/state.h"

#include <new>

namespace {

object* slotobject(int slot) {
    if (slot < 0 || slot >= MAXOBJECTS) return nullptr;
    return ui.objecttable[slot];
}

// The lower bound is applied last and wins when hi is below lo, so a box wider than the screen
// lands at 0.
int clampint(int v, int lo, int hi) {
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return v;
}

} // namespace

void initobjects() {
    for (object*& slot : ui.objecttable)
        slot = nullptr;
    ui.nextobjectid = 1;
    ui.currentindex = -1;
    ui.currentobject = nullptr;
    ui.helpmode = HELP_NONE;
    ui.currentdefaulthandler = defaulthandler;
    ui.objectsinitialised = 1;
}

object* newobject() {
    object* ob = new (std::nothrow) object{};
    if (ob == nullptr) return nullptr;
    ob->border = -1;
    ob->grid = -1;
    return ob;
}

// On 0 the caller still owns the object. The first call sets up the table if initobjects has not
// run yet.
int addobject(object* ob) {
    if (ob == nullptr) return 0;
    if (!ui.objectsinitialised) initobjects();
    for (object*& slot : ui.objecttable) {
        if (slot != nullptr) continue;
        slot = ob;
        ob->id = ui.nextobjectid++;
        layoutobject(ob);
        return ob->id;
    }
    return 0;
}

void placebox(int& x, int& y, int w, int h) {
    if (x < 0) x = SCREEN_WIDTH / 2 - w / 2;
    if (y < 0) y = SCREEN_HEIGHT / 2 - h / 2;
    x = clampint(x, 0, SCREEN_WIDTH - w);
    y = clampint(y, 0, SCREEN_HEIGHT - h);
}

void layoutobject(object* ob) {
    if (ob == nullptr) return;
    ob->width = ob->cols * ob->cellwidth;
    ob->height = ob->rows * ob->cellheight;
    if (ob->grid >= 0) {
        ++ob->width;
        ++ob->height;
    }
    if (ob->border < 0) {
        placebox(ob->x, ob->y, ob->width, ob->height);
        return;
    }
    // The border lies one pixel outside the cell area: place the two together.
    if (ob->x == 0) ob->x = 1;
    // Left at 0, y would make by -1, which placebox takes as a request to centre.
    if (ob->y == 0) ob->y = 1;
    int bx = ob->x - 1;
    int by = ob->y - 1;
    // The message area asks for y 200 with height 10: by is 199, the framed box is 12 high and is
    // clamped to 188, so y ends as 189.
    placebox(bx, by, ob->width + 2, ob->height + 2);
    ob->x = bx + 1;
    ob->y = by + 1;
}

void deactivateobject(object* ob) {
    if (!isregistered(ob)) return;
    ob->flags &= ~OB_ACTIVE;
}

bool isregistered(const object* ob) {
    return ob != nullptr && ob->id != 0;
}

std::uint32_t isshown(const object* ob) {
    if (ob == nullptr) return 0;
    return ob->flags & OB_SHOWN;
}

void pixeltocell(const object* ob, int px, int py, int& col, int& row) {
    col = 0;
    row = 0;
    if (ob == nullptr) return;
    if (ob->cellwidth != 0) col = (px - ob->x) / ob->cellwidth;
    if (ob->cellheight != 0) row = (py - ob->y) / ob->cellheight;
    // With a grid the object is one pixel wider than its cells: 3 cells of 20 make it 61 wide, and
    // offset 60 gives column 3, clamped to 2.
    col = clampint(col, 0, ob->cols - 1);
    row = clampint(row, 0, ob->rows - 1);
}

void celltopixel(const object* ob, int col, int row, int& px, int& py) {
    px = 0;
    py = 0;
    if (ob == nullptr) return;
    col = clampint(col, 0, ob->cols - 1);
    row = clampint(row, 0, ob->rows - 1);
    px = ob->x + col * ob->cellwidth;
    py = ob->y + row * ob->cellheight;
}

int objectcontains(const object* ob, int px, int py) {
    if (!isregistered(ob)) return 0;
    return px >= ob->x && px < ob->x + ob->width && py >= ob->y && py < ob->y + ob->height;
}

void setcurrent(int slot) {
    if (slot < 0 || slot >= MAXOBJECTS) slot = -1;
    // Set even when the slot is unchanged, because popupmenu replaces currentobject without
    // touching currentindex.
    ui.currentobject = slotobject(slot);
    if (slot == ui.currentindex) return;
    object* old = slotobject(ui.currentindex);
    if (old != nullptr && old->leave != nullptr) old->leave(old);
    ui.currentindex = slot;
    object* now = slotobject(slot);
    if (now != nullptr && now->enter != nullptr) now->enter(now);
}

void synccurrent() {
    // Where shown objects overlap, the lowest slot wins. With none under the pointer, the current
    // object stays as it was.
    for (int i = 0; i < MAXOBJECTS; ++i) {
        const object* ob = ui.objecttable[i];
        if (isshown(ob) && objectcontains(ob, input.pointerx, input.pointery)) {
            setcurrent(i);
            return;
        }
    }
}
