#include "tileeditor/menus.h"
#include "tileeditor/screen.h"
#include "tileeditor/tileselection.h"
#include "tileeditor/tools.h"
#include "tileeditor/undo.h"

// Map and Hues lead to screens of their own, which are not there yet.
int mainmenuselect(menu*, int item) {
    switch (item) {
    case 0:
        openfilemenu();
        break;
    case 1:
        undocommand();
        break;
    case 2:
        nextbank();
        break;
    case 3:
        togglezoom();
        break;
    case 5:
        opentoolsmenu();
        break;
    case 7:
        openoptionsmenu();
        break;
    default:
        break;
    }
    return 0;
}
