#include "tileeditor/drawmode.h"

#include "display/colours.h"
#include "document/document.h"
#include "input/input.h"
#include "tileeditor/state.h"
#include "tileeditor/texts.h"
#include "ui/dragbox.h"
#include "ui/draw.h"

void setdrawmode(int mode) {
    drawmode = ((mode % 3) + 3) % 3;
    sizepastebox(&tilebox, tileeditor.tilepaste);
    sizepastebox(&clusterbox, tileeditor.clusterpaste);
    drawobject(drawmodebox);
}

void sizepastebox(dragbox* box, const pastebuffer& paste) {
    if (drawmode == DM_PASTE)
        setdragboxsize(box, paste.width, paste.height);
    else
        setdragboxsize(box, 1, 1);
}

void drawmodedrawcell(object* ob, int col, int row) {
    celltext(ob, col, row, COLOUR_RED, COLOUR_YELLOW, COLOUR_LIGHTRED, drawmodelabels[drawmode]);
}

int drawmodehandler(object*, int flags, int, int) {
    if (flags & EV_LPRESS)
        setdrawmode(drawmode - 1);
    else if (flags & EV_RPRESS)
        setdrawmode(drawmode + 1);
    waitrelease();
    return 1;
}
