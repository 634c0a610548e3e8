#include "ui/objecttable.h"

#include "ui/screen.h"

int buildobjects(screen& s, const objectrow* rows, int count) {
    for (int i = 0; i < count; ++i) {
        const objectrow& row = rows[i];
        object* ob = newobject();
        if (ob == nullptr) return 0;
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
        if (addobject(ob) == 0) return 0;
        *row.slot = ob;
        helpobjects[row.help] = ob;
        if (!addscreenobject(s, row.slot, row.belongs)) return 0;
    }
    return 1;
}
