/*
 * Maps single keys to the tile editor's commands; the Main Menu's items come through the same
 * switch by way of their hot keys.
 */
#include "tileeditor/keys.h"

#include "tileeditor/drawmode.h"
#include "tileeditor/menus.h"
#include "tileeditor/state.h"
#include "tileeditor/tileselection.h"
#include "tileeditor/undo.h"
#include "tileeditor/zoom.h"
#include "ui/mainloop.h"
#include "ui/screen.h"

int tileeditorcommand(int key) {
    switch (key) {
    // Paste is on a, since p goes to the map editor.
    case 'a':
        setdrawmode(DM_PASTE);
        break;
    case 'd':
        setdrawmode(DM_DOTS);
        break;
    case 'l':
        setdrawmode(DM_LINE);
        break;
    case 'f':
        openfilemenu();
        break;
    case 'u':
        undocommand();
        break;
    case 'm':
        nextbank();
        break;
    case 'z':
        togglezoom();
        break;
    case 'p':
        switchscreen("map editor");
        break;
    case 'h':
        switchscreen("hue editor");
        break;
    case 't':
        opentoolsmenu();
        break;
    case 'o':
        openoptionsmenu();
        break;
    default:
        return 0;
    }
    return 1;
}

void tileeditorkeys(int flags) {
    // A key of 0 means there is none to act on, so no command runs. Whether the key did anything
    // is of no interest here.
    if (const int key = takekey(flags)) tileeditorcommand(key);
}
