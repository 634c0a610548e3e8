/*
 * Turns a screen's table of rows into registered objects. buildobjects sends each row to newmenu
 * or to buildobject, then lists the resulting slot with the screen. Row order matters, since
 * objects take the first free slot and are hit-tested in slot order.
 */
#include "ui/objecttable.h"

#include "ui/screen.h"

namespace {

object** buildmenu(const objectrow& row) {
    const menuitems& items = *row.items;
    menu* m =
        newmenu(row.x, row.y, row.cols, row.rows, items.labels, items.colours, items.onselect);
    if (m == nullptr) return nullptr;
    m->object->help = row.help;
    *items.record = m;
    // This points into the menutable record, so the screen's list follows whatever object that
    // record holds.
    return &m->object;
}

} // namespace

int popuponly() {
    return 0;
}

object* buildobject(const objectrow& row) {
    object* ob = newobject();
    if (ob == nullptr) return nullptr;
    ob->x = row.x;
    ob->y = row.y;
    ob->cols = row.cols;
    ob->rows = row.rows;
    ob->cellwidth = row.cellwidth;
    ob->cellheight = row.cellheight;
    ob->border = row.border;
    ob->grid = row.grid;
    ob->eventmask = row.eventmask;
    ob->drawall = row.drawall;
    ob->drawcell = row.drawcell;
    ob->handler = row.handler;
    ob->enter = row.enter;
    ob->leave = row.leave;
    ob->help = row.help;
    if (addobject(ob) == 0) {
        delete ob;
        return nullptr;
    }
    *row.slot = ob;
    return ob;
}

// Stops at the first failure; objects from earlier rows stay registered and listed.
int buildobjects(screen& s, const objectrow* rows, int count) {
    for (int i = 0; i < count; ++i) {
        const objectrow& row = rows[i];
        object** slot = row.slot;
        if (row.items != nullptr)
            slot = buildmenu(row);
        else if (buildobject(row) == nullptr)
            slot = nullptr;
        if (slot == nullptr || !addscreenobject(s, slot, row.belongs)) return 0;
    }
    return 1;
}
