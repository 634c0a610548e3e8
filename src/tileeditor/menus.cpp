#include "tileeditor/menus.h"
#include "display/colours.h"

#include "tileeditor/menutexts.h"
#include "ui/help.h"
#include "ui/object.h"

namespace {

constexpr int MENUTEXT = COLOUR_LIGHTRED;
constexpr int MAINBACK = COLOUR_YELLOW;
constexpr int MAINHOT = COLOUR_RED;
constexpr int MAINGRID = COLOUR_LIGHTRED;
constexpr int POPUPBACK = COLOUR_WHITE;
constexpr int POPUPHOT = COLOUR_BLUE;
constexpr int POPUPGRID = COLOUR_BLUE;

const char* const mainlabels[] = {filelabel,    undolabel,  morelabel, zoomlabel,
                                  maplabeltext, toolslabel, hueslabel, optnslabel};
const char* const filelabels[] = {tileslabel, maplabel,    colourslabel, filenamelabel, savelabel,
                                  loadlabel,  exportlabel, importlabel,  quitlabel};
const char* const optionslabels[] = {gridlabel, showalllabel};

menu* popupnear(int x, int y, int rows, const char* const* labels, const char* keys,
                onselectfn onselect, helptopic help) {
    menu* m =
        newmenu(x, y, 1, rows, labels, keys, MENUTEXT, POPUPBACK, POPUPHOT, POPUPGRID, onselect);
    if (m) helpobjects[help] = m->object;
    return m;
}

} // namespace

int createmenus() {
    mainmenu = newmenu(319, 0, 2, 4, mainlabels, mainmenukeys, MENUTEXT, MAINBACK, MAINHOT,
                       MAINGRID, mainmenuselect);
    if (!mainmenu) return 0;
    helpobjects[HT_MAINMENU] = mainmenu->object;

    const object* main = mainmenu->object;
    filemenu = popupnear(main->x, 10, 9, filelabels, filemenukeys, filemenuselect, HT_FILEMENU);
    toolsmenu = popupnear(main->x + main->cellwidth, 30, 8, toolsmenulabels, toolsmenukeys,
                          toolsmenuselect, HT_TOOLSMENU);
    optionsmenu = popupnear(main->x + main->cellwidth, 30, 2, optionslabels, optionsmenukeys,
                            optionsmenuselect, HT_OPTIONSMENU);
    return filemenu != nullptr && toolsmenu != nullptr && optionsmenu != nullptr;
}
