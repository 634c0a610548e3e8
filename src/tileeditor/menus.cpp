/*
 * Builds the Main Menu and its three pop-ups as objects of a screen. The bar is built first, since
 * the pop-ups take their places from where it ended up. Several labels are buffers in the
 * tileeditor record, so a toggle can rewrite its text without the menu being built again.
 */
#include "tileeditor/menus.h"

#include "base/screensize.h"
#include "tileeditor/helptexts.h"
#include "tileeditor/menutexts.h"
#include "tileeditor/state.h"
#include "ui/object.h"
#include "ui/objecttable.h"

namespace {

const char* const mainlabels[] = {filelabel,    undolabel,  morelabel, tileeditor.zoomlabel,
                                  maplabeltext, toolslabel, hueslabel, optnslabel};
const char* const filelabels[] = {
    tileeditor.tileslabel, tileeditor.maplabel, tileeditor.colourslabel,
    filenamelabel,         savelabel,           loadlabel,
    exportlabel,           importlabel,         quitlabel};
const char* const optionslabels[] = {tileeditor.gridlabel, tileeditor.showalllabel};

const menuitems mainitems = {&tileeditor.mainmenu, mainlabels, BARMENU, mainmenuselect};
const menuitems fileitems = {&tileeditor.filemenu, filelabels, POPUPMENU, filemenuselect};
const menuitems toolsitems = {&tileeditor.toolsmenu, toolsmenulabels, POPUPMENU, toolsmenuselect};
const menuitems optionsitems = {&tileeditor.optionsmenu, optionslabels, POPUPMENU,
                                optionsmenuselect};

} // namespace

int createmenus(screen& s) {
    // Two columns of four cells hold the eight main labels; the cell count has to follow the label
    // array here and in the pop-ups.
    const objectrow bar[] = {menurow(mainmenuhelp, SCREEN_WIDTH - 1, 0, 2, 4, mainitems)};
    // Returning here also keeps the code below from using a Main Menu object that was not made.
    if (!buildobjects(s, bar)) return 0;

    // The pop-ups open beside the Main Menu, where it was placed.
    const object* main = tileeditor.mainmenu->object;
    // One cell to the right: a bar at x 240 with cells 40 wide gives 280.
    const int right = main->x + main->cellwidth;
    const objectrow popups[] = {
        menurow(filemenuhelp, main->x, 10, 1, 9, fileitems, popuponly),
        menurow(toolsmenuhelp, right, 30, 1, 8, toolsitems, popuponly),
        menurow(optionsmenuhelp, right, 30, 1, 2, optionsitems, popuponly),
    };
    return buildobjects(s, popups);
}
