#include "pcx/keys.h"

#include "document/colourtransfer.h"
#include "input/input.h"
#include "input/state.h"
#include "pcx/helptexts.h"
#include "pcx/screen.h"
#include "ui/screen.h"

#include <string>

namespace {

int tohueeditor() {
    switchscreen("hue editor");
    return 1;
}

int tomapeditor() {
    switchscreen("map editor");
    return 1;
}

// t and any other key go back to the editor screen that was up when the
// picture was imported. The help texts tell t, h and p in one line of their
// own, after the rows'.
// clang-format off
constexpr keyrow rows[] = {
    {'u', does<swaphues>, "undo the new colours; once more, redo them",
        "Press \xD5" " to cancel the new colours\n  (if loaded)."},
    {'t', switchback, "back to the tile editor"},
    {'h', tohueeditor, "hue editor"},
    {'p', tomapeditor, "map editor"},
    {ANYKEY, switchback, "back to the tile editor"},
};

const std::string imagehelp = keyhelp(
    "[PCX Image]\n"
    "\n"
    "Parts of the pcx image can be copied\n"
    "into tiles. Click and drag on the image\n"
    "to select a portion. You will travel\n"
    "automatically to a tile screen.\n"
    "\n",
    rows,
    "\n"
    "Click outside the image to return to\n"
    "  the tile editor\n"
    "Press \xD4" ", \xC8" " or \xF0" " to go to\n"
    "  tile tile, hue or map editor.");

const std::string tileshelp = keyhelp(
    "[PCX Tiles]\n"
    "\n"
    "This page shows all the tiles.\n"
    "\n"
    "Right press: PLACE PCX selection\n"
    "Left press: RETURN to PCX image\n",
    rows,
    "\n"
    "Press \xD4" ", \xC8" " or \xF0" " to go to\n"
    "  the \xD4" "ile, \xC8" "ue or Ma\xF0" " editor.");
// clang-format on

} // namespace

const keytable pcxkeytable = rows;
const char* const pcximagehelp = imagehelp.c_str();
const char* const pcxtileshelp = tileshelp.c_str();

void pcxkeys(int flags) {
    if (const int key = takekey(flags)) {
        runkey(pcxkeytable, key);
        return;
    }
    // A press beside or below the picture, or below the tiles page.
    if (flags & (EV_LPRESS | EV_RPRESS)) {
        input.eventflags = 0;
        switchback();
    }
}
