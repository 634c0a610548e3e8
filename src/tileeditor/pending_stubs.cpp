// Temporary stand-ins for the colour panels, undo, the tools and the menus,
// so that the screen links and runs; each goes when the real one arrives.
#include <algorithm>

#include "document/document.h"
#include "tileeditor/colours.h"
#include "tileeditor/menus.h"
#include "tileeditor/screen.h"
#include "tileeditor/tileselection.h"
#include "tileeditor/tools.h"
#include "tileeditor/undo.h"
#include "ui/object.h"

void selectcolour(int) {}
void promotecolour(int) {}
void showcolour() {}
void replacecolour(int, int, int) {}
void replaceincluster(int, int) {}
void colourmapdrawcell(object*, int, int) {}
int colourmaphandler(object*, int, int, int) { return 1; }
void colourselectiondrawall(object*) {}
void colourselectiondrawcell(object*, int, int) {}
int colourselectionhandler(object*, int, int, int) { return 1; }

void saveundo(int, int) {}
int undo() { return curtile; }
void undocommand() {}

void cleardistinct()
{
    distinctlist.count = 0;
}

// Returns 1 when the tile is new and 0 when it is already listed: 5, 5, 7 after cleardistinct
// gives 1, 0, 1 and leaves a count of 2. clusterchanged uses this to refresh a repeated tile's
// image once.
int adddistinct(int tile)
{
    std::uint8_t* end = distinctlist.tiles + distinctlist.count;
    if (std::find(distinctlist.tiles, end, tile) != end)
        return 0;
    // The list has room for one entry per cell of the largest cluster. When it is full, a new tile
    // is not stored but still counts as new.
    if (distinctlist.count < clustermaxcols * clustermaxrows)
        distinctlist.tiles[distinctlist.count++] = static_cast<std::uint8_t>(tile);
    return 1;
}

void opentoolsmenu() {}
int toolsmenuselect(menu*, int) { return 0; }

namespace {

// The order has to match the letters of "fumzptho" in createmenus and the item numbers that
// mainmenuselect tests, 2 for More and 3 for Zoom.
const char* const mainlabels[] = {"\xC6" "ile", "\xD5" "ndo", "\xCD" "ore", zoomlabel,
                                  "Ma\xF0", "\xD4" "ools", "\xC8" "ues", "\xCF" "ptns"};

} // namespace

void createmenus()
{
    mainmenu = newmenu(319, 0, 2, 4, mainlabels, "fumzptho", 12, 14, 4, 12, mainmenuselect);
    showobject(mainmenu->object);
}

int mainmenuselect(menu*, int item)
{
    if (item == 2)
        nextbank();
    else if (item == 3)
        togglezoom();
    return 0;
}

void openfilemenu() {}
void openoptionsmenu() {}
