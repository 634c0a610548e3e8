/*
 * Switches between the three draw modes and keeps both paste boxes in step with the mode, since
 * the two panels share it.
 */
#include "tileeditor/drawmode.h"

#include "display/colours.h"
#include "document/document.h"
#include "input/input.h"
#include "tileeditor/state.h"
#include "tileeditor/texts.h"
#include "ui/dragbox.h"
#include "ui/draw.h"

void setdrawmode(int mode) {
    // The second modulo is for negative values: -1 % 3 is -1 in C++, so a step back from mode 0
    // gives (-1 + 3) % 3 = 2.
    tileeditor.drawmode = ((mode % 3) + 3) % 3;
    sizepastebox(&tileeditor.tilebox, tileeditor.tilepaste);
    sizepastebox(&tileeditor.clusterbox, tileeditor.clusterpaste);
    drawobject(tileeditor.drawmodebox);
}

void sizepastebox(dragbox* box, const pastebuffer& paste) {
    if (tileeditor.drawmode == DM_PASTE)
        setdragboxsize(box, paste.width, paste.height);
    else
        setdragboxsize(box, 1, 1);
}

void drawmodedrawcell(object* ob, int col, int row) {
    celltext(ob, col, row, COLOUR_RED, COLOUR_YELLOW, COLOUR_LIGHTRED,
             drawmodelabels[tileeditor.drawmode]);
}

int drawmodehandler(object*, int flags, int, int) {
    if (flags & EV_LPRESS)
        setdrawmode(tileeditor.drawmode - 1);
    else if (flags & EV_RPRESS)
        setdrawmode(tileeditor.drawmode + 1);
    waitrelease();
    return 1;
}
