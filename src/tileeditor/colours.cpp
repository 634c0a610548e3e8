/*
 * Keeps a short list of recent colours with the current one in front, and swaps one colour for
 * another in tiles. Selecting a colour ends in promotecolour, which reorders the list and then has
 * showcolour move the frame and the message. Replacing puts the pixel changes between saveundo,
 * beginedit and endstep, for the current tile or, in zoom mode, for each distinct cluster tile.
 */
#include "display/colours.h"

#include "base/geometry.h"
#include "document/document.h"
#include "document/history.h"
#include "input/pointer.h"
#include "tileeditor/colours.h"
#include "tileeditor/distinct.h"
#include "tileeditor/menutexts.h"
#include "tileeditor/refresh.h"
#include "tileeditor/state.h"
#include "tileeditor/steps.h"
#include "tileeditor/texts.h"
#include "tileeditor/undo.h"
#include "ui/draw.h"
#include "ui/message.h"
#include "ui/state.h"

#include <cstdio>

namespace {

constexpr int RECENTCOLOURS = 8;
constexpr int HILITEFRAME = 8;

char colourmessage[16];

} // namespace

void selectcolour(int colour) {
    if (colour == ui.recentcolours[0]) return;
    int i = 0;
    // The search stops at slot 7 even without a match, so a colour not in the list overwrites the
    // last entry, while a listed one is moved and never doubled.
    while (i < RECENTCOLOURS - 1 && ui.recentcolours[i] != colour)
        ++i;
    ui.recentcolours[i] = colour;
    promotecolour(i);
}

void promotecolour(int position) {
    const int colour = ui.recentcolours[position];
    // Going down from the position reads each entry before it is overwritten: for position 3,
    // entries 2, 1 and 0 move to 3, 2 and 1.
    for (int i = position; i > 0; --i)
        ui.recentcolours[i] = ui.recentcolours[i - 1];
    ui.recentcolours[0] = colour;
    showcolour();
    drawobject(tileeditor.colourselection);
}

void showcolour() {
    hidepointer();
    // The old frame is drawn over with the grid's colour before hilitecolour changes; a negative
    // value means there is no frame to remove. Colour 37 lies at column 5, row 2.
    if (tileeditor.hilitecolour >= 0)
        framecell(tileeditor.colourmapobject, tileeditor.hilitecolour % 16,
                  tileeditor.hilitecolour / 16, tileeditor.colourmapobject->grid);
    tileeditor.hilitecolour = ui.curcolour();
    if (ui.curcolour() >= 0) {
        framecell(tileeditor.colourmapobject, ui.curcolour() % 16, ui.curcolour() / 16,
                  HILITEFRAME);
        std::snprintf(colourmessage, sizeof colourmessage, colourtext, ui.curcolour());
        showmessage(colourmessage);
    }
    showpointer();
}

void replacecolour(int tile, int oldcolour, int newcolour) {
    document.modified = 1;
    std::uint8_t* pixels = document.tileset[tile];
    for (int i = 0; i < geometry.tilesize; ++i)
        if (pixels[i] == oldcolour) pixels[i] = static_cast<std::uint8_t>(newcolour);
    tilechanged(tile, 1);
}

void replaceincluster(int oldcolour, int newcolour) {
    eachdistinctclustertile([=](int tile, int) { replacecolour(tile, oldcolour, newcolour); });
}

void replacecurrentcolour(int newcolour) {
    if (tileeditor.zoommode) {
        saveundo(UNDO_CLUSTERTILES, document.curtile);
        beginedit(UNDO_CLUSTERTILES, document.curtile, replaceclusterstep, ui.curcolour(),
                  newcolour);
        replaceincluster(ui.curcolour(), newcolour);
    } else {
        saveundo(UNDO_TILE, document.curtile);
        beginedit(UNDO_TILE, document.curtile, replacestep, ui.curcolour(), newcolour);
        replacecolour(document.curtile, ui.curcolour(), newcolour);
    }
    endstep();
}
