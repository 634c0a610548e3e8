#include <cstring>

#include "tileeditor/menus.h"
#include "tileeditor/screen.h"
#include "tileeditor/tileselection.h"
#include "tileeditor/tools.h"
#include "tileeditor/undo.h"
#include "ui/screen.h"

int mainmenuselect(menu* m, int item) {
    if (item < 0 || item >= static_cast<int>(std::strlen(m->hotkeys))) return MENU_CLOSE;
    tileeditorcommand(m->hotkeys[item]);
    return MENU_CLOSE;
}
