#include "tileeditor/menus.h"
#include "tileeditor/screen.h"
#include "tileeditor/tileselection.h"
#include "tileeditor/tools.h"
#include "tileeditor/undo.h"
#include "ui/screen.h"

int mainmenuselect(menu* m, int item) {
    tileeditorcommand(menuhotkey(m, item));
    return MENU_CLOSE;
}
