/*
 * Opens the menu of whole-tile operations and runs the chosen one on the current tile. Opening
 * fills the undo record with the tile as it is then, while each choice is bracketed by beginedit
 * and endstep as a step of the history.
 */
#include "document/document.h"
#include "document/history.h"
#include "input/pointer.h"
#include "tileeditor/menus.h"
#include "tileeditor/refresh.h"
#include "tileeditor/state.h"
#include "tileeditor/steps.h"
#include "tileeditor/texts.h"
#include "tileeditor/tiletools.h"
#include "tileeditor/undo.h"
#include "tileeditor/zoom.h"
#include "ui/object.h"

namespace {

using toolfn = void (*)(int tile);

// In the order of the menu's items.
constexpr toolfn TOOLS[] = {cleartile,  hfliptile,  vfliptile,  rotatetile,
                            lshifttile, rshifttile, ushifttile, dshifttile};
constexpr int TOOLCOUNT = sizeof TOOLS / sizeof TOOLS[0];

} // namespace

void opentoolsmenu() {
    saveundo(UNDO_TILE, document.curtile);
    setcurrent(-1);
    // Leaving zoom mode shows the Edit Tile again before the tile is refreshed below.
    if (tileeditor.zoommode) togglezoom();
    popupmenu(tileeditor.toolsmenu);
    hidepointer();
    tilechanged(document.curtile, 1);
    showpointer();
    synccurrent();
}

int toolsmenuselect(menu*, int item) {
    // Keeps the index inside TOOLS; toolsteps is read with the same item, so both must stay in
    // menu order.
    if (item < 0 || item >= TOOLCOUNT) return MENU_CLOSE;
    beginedit(UNDO_TILE, document.curtile, toolsteps[item], document.curtile);
    TOOLS[item](document.curtile);
    endstep();
    return item == 0 ? MENU_CLOSE : MENU_KEEPOPEN;
}
