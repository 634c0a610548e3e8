/*
 * Ties each key of the hue editor to its action, its description and its help line in one table,
 * rows. The table is published for other code, and the menu's help text is built from it at
 * start-up. Help strings are split after a \x escape because such an escape takes in every hex
 * digit that follows.
 */
#include "hueeditor/keys.h"

#include "hueeditor/helptexts.h"
#include "hueeditor/regions.h"
#include "hueeditor/screen.h"
#include "ui/mainloop.h"
#include "ui/screen.h"

#include <string>

namespace {

int totileeditor() {
    switchscreen("tile editor");
    return 1;
}

int tomapeditor() {
    switchscreen("map editor");
    return 1;
}

// In the order of the Hue Menu's items.
// clang-format off
constexpr keyrow rows[] = {
    {'t', totileeditor, "tile editor", "\xD4" "iles: go to tile editor."},
    {'p', tomapeditor, "map editor", "Ma\xF0" ": go to map editor."},
    {'b', does<blendhues>, "Blend: a smooth run from the first selected hue to the last",
        "\xC2" "lend: when a hue region is selected,\n"
        "    joins the top left and bottom right\n"
        "    corners by a gradual run of hues."},
    {'d', does<dimhues>, "Dim the selected hues", "\xC4" "im: dim all selected hues."},
    {'r', does<brighthues>, "Bright: brighten the selected hues",
        "B\xF2" "ight: brighten all selected hues."},
    {'u', does<undohues>, "undo the last change to the colours; once more, redo it",
        "\xD5" "ndo: undo recent changes."},
};
// clang-format on

const std::string menuhelp = keyhelp("[Hue Menu]\n\n", rows);

} // namespace

const keytable hueeditorkeytable = rows;
// Points into menuhelp, so it must be defined after it; menuhelp being const, the pointer stays
// valid.
const char* const huemenuhelp = menuhelp.c_str();

int hueeditorcommand(int key) {
    return runkey(hueeditorkeytable, key);
}

// A key of 0 means there is nothing to run.
void hueeditorkeys(int flags) {
    if (const int key = takekey(flags)) hueeditorcommand(key);
}
