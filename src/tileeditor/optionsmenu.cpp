#include "display/colours.h"
#include "input/pointer.h"
#include "tileeditor/layout.h"
#include "tileeditor/menus.h"
#include "tileeditor/state.h"
#include "tileeditor/tileselection.h"
#include "ui/draw.h"
#include "ui/keytable.h"
#include "ui/object.h"
#include "ui/state.h"

namespace {

constexpr int GRIDCOLOUR = COLOUR_WHITE;

// Without a grid the cells start one pixel further in and a border
// surrounds them, so the Edit Tile keeps its place.
void togglegrid() {
    eraseobject(ui.edittile);
    if (ui.edittile->grid >= 0) {
        ui.edittile->grid = -1;
        ui.edittile->border = GRIDCOLOUR;
        ui.edittile->x = EDITTILE_X + 1;
        ui.edittile->y = EDITTILE_Y + 1;
        settogglelabel(tileeditor.gridlabel, 0);
    } else {
        ui.edittile->grid = GRIDCOLOUR;
        ui.edittile->border = -1;
        ui.edittile->x = EDITTILE_X;
        ui.edittile->y = EDITTILE_Y;
        settogglelabel(tileeditor.gridlabel, 1);
    }
    layoutobject(ui.edittile);
    drawobject(ui.edittile);
}

int griditem() {
    togglegrid();
    return MENU_KEEPOPEN;
}

int showallitem() {
    toggleshowall();
    return MENU_KEEPOPEN;
}

// The items by their hot keys; any other closes the menu.
constexpr keyrow rows[] = {
    {'g', griditem, "Grid: the Edit Tile's grid on or off"},
    {'s', showallitem, "Showall: every tile in the Tile Selection, or one bank at a time"},
};

} // namespace

const keytable optionsmenukeytable = rows;

void openoptionsmenu() {
    setcurrent(-1);
    popupmenu(tileeditor.optionsmenu);
    hidepointer();
    drawobject(tileeditor.tileselection);
    drawobject(ui.edittile);
    showpointer();
    synccurrent();
}

int optionsmenuselect(menu* m, int item) {
    return runkey(optionsmenukeytable, menuhotkey(m, item));
}
