/*
 * Runs a Main Menu item as its hot key's command, then closes.
 */
#include "tileeditor/keys.h"
#include "tileeditor/menus.h"

int mainmenuselect(menu* m, int item) {
    tileeditorcommand(menuhotkey(m, item));
    return MENU_CLOSE;
}
