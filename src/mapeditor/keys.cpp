/*
 * Ties the map editor's keys to their actions through one table, whose rows switch to another
 * screen or go to the map's corner. The default handler takes a key from the event flags and looks
 * it up there.
 */
#include "mapeditor/keys.h"

#include "mapeditor/helptexts.h"
#include "mapeditor/screen.h"
#include "mapeditor/scrolling.h"
#include "ui/mainloop.h"
#include "ui/screen.h"

#include <string>

namespace {

int totileeditor() {
    switchscreen("tile editor");
    return 1;
}

int tohueeditor() {
    switchscreen("hue editor");
    return 1;
}

int tooverview() {
    switchscreen("overview");
    return 1;
}

// In the order of the Map Menu's items.
// clang-format off
constexpr keyrow rows[] = {
    {'t', totileeditor, "tile editor", "\xD4" "iles: enter tile edit mode"},
    {'h', tohueeditor, "hue editor", "\xC8" "ues: enter hue edit mode"},
    {'w', tooverview, "Global Map Overview", "\xD7" "orld: overview of whole map"},
    {'m', does<maphome>, "back to the top-left corner of the map",
        "Ho\xED" "e: go to top left corner of map"},
};
// clang-format on

const std::string menuhelp = keyhelp("[Map Menu]\n\n", rows);

} // namespace

const keytable mapeditorkeytable = rows;
// Points into menuhelp, which is const and so keeps its buffer. It is set during start-up, so
// static initialisers in other files must not rely on it.
const char* const mapmenuhelp = menuhelp.c_str();

int mapeditorcommand(int key) {
    return runkey(mapeditorkeytable, key);
}

void mapeditorkeys(int flags) {
    // Scrolling comes first and needs no key, so it runs on every call.
    scrollatedges();
    if (const int key = takekey(flags)) mapeditorcommand(key);
}
