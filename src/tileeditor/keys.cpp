/*
 * Ties single keys to the tile editor's commands in one table, from which the Main Menu's help is
 * written too. A key event goes through tileeditorkeys to tileeditorcommand, which runs the
 * matching row. A new command therefore needs just a row, and a help line if the menu is to list
 * it.
 */
#include "tileeditor/keys.h"

#include "tileeditor/drawmode.h"
#include "tileeditor/helptexts.h"
#include "tileeditor/menus.h"
#include "tileeditor/state.h"
#include "tileeditor/tileselection.h"
#include "tileeditor/undo.h"
#include "tileeditor/zoom.h"
#include "ui/mainloop.h"
#include "ui/screen.h"

#include <string>

namespace {

// The table's functions take no arguments, so the mode is fixed by the template: each mode used
// gets a function of its own.
template <int mode> int drawin() {
    setdrawmode(mode);
    return 1;
}

int tomapeditor() {
    switchscreen("map editor");
    return 1;
}

int tohueeditor() {
    switchscreen("hue editor");
    return 1;
}

// The Main Menu's help lists its items in this order, Hues left out.
// clang-format off
constexpr keyrow rows[] = {
    {'a', drawin<DM_PASTE>, "Paste draw mode"},
    {'d', drawin<DM_DOTS>, "Dots draw mode"},
    {'l', drawin<DM_LINE>, "Line draw mode"},
    {'f', does<openfilemenu>, "File menu", "\xC6" "ile: save, load or quit."},
    {'u', does<undocommand>, "undo the last tile edit; once more, redo it", "\xD5" "ndo: undo previous tile edit."},
    {'m', does<nextbank>, "next tile bank", "\xCD" "ore: see more tiles."},
    {'z', does<togglezoom>, "zoom mode (edit the whole cluster at once)",
        "\xDA" "oom: edit close up of cluster."},
    {'p', tomapeditor, "map editor", "Ma\xF0" ":  edit global map."},
    {'h', tohueeditor, "hue editor"},
    {'t', does<opentoolsmenu>, "Tools menu",
        "\xD4" "ools: perform operations on the\n       current edit tile."},
    {'o', does<openoptionsmenu>, "Options menu", "\xCF" "ptns: set options for display."},
};
// clang-format on

const std::string menuhelp = keyhelp("[Main Menu]\n\n", rows);

} // namespace

const keytable tileeditorkeytable = rows;
// Points into menuhelp, which therefore must stay unchanged while the program runs. It is defined
// after menuhelp because objects in one file are initialised in order.
const char* const mainmenuhelp = menuhelp.c_str();

int tileeditorcommand(int key) {
    return runkey(tileeditorkeytable, key);
}

void tileeditorkeys(int flags) {
    if (const int key = takekey(flags)) tileeditorcommand(key);
}
