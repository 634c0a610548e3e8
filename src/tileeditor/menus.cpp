/*
 * Builds the Main Menu and its three pop-ups as screen objects from tables of labels and select
 * functions. The bar is built first, because the pop-ups take their positions from where it was
 * placed. If either step fails, createmenus returns 0.
 */
#include "tileeditor/menus.h"

#include "base/screensize.h"
#include "tileeditor/helptexts.h"
#include "tileeditor/menutexts.h"
#include "ui/object.h"
#include "ui/objecttable.h"

namespace {

// Eight labels fill the bar's 2 x 4 cells; adding one means enlarging its row in createmenus as
// well.
const char* const mainlabels[] = {filelabel,    undolabel,  morelabel, zoomlabel,
                                  maplabeltext, toolslabel, hueslabel, optnslabel};
const char* const filelabels[] = {tileslabel, maplabel,    colourslabel, filenamelabel, savelabel,
                                  loadlabel,  exportlabel, importlabel,  quitlabel};
const char* const optionslabels[] = {gridlabel, showalllabel};

const menuitems mainitems = {&mainmenu, mainlabels, BARMENU, mainmenuselect};
const menuitems fileitems = {&filemenu, filelabels, POPUPMENU, filemenuselect};
const menuitems toolsitems = {&toolsmenu, toolsmenulabels, POPUPMENU, toolsmenuselect};
const menuitems optionsitems = {&optionsmenu, optionslabels, POPUPMENU, optionsmenuselect};

} // namespace

int createmenus(screen& s) {
    const objectrow bar[] = {menurow(mainmenuhelp, SCREEN_WIDTH - 1, 0, 2, 4, mainitems)};
    // This has to succeed before mainmenu->object is read below.
    if (!buildobjects(s, bar)) return 0;

    // The pop-ups open beside the Main Menu, where it was placed.
    const object* main = mainmenu->object;
    // One cell to the right of the bar's left edge: Tools and Options open there, File at the edge
    // itself.
    const int right = main->x + main->cellwidth;
    const objectrow popups[] = {
        menurow(filemenuhelp, main->x, 10, 1, 9, fileitems, popuponly),
        menurow(toolsmenuhelp, right, 30, 1, 8, toolsitems, popuponly),
        menurow(optionsmenuhelp, right, 30, 1, 2, optionsitems, popuponly),
    };
    return buildobjects(s, popups);
}
