// Every menu item is chosen through its screen's key table by its marked
// letter: an item whose letter has no row would do nothing.
#include "hueeditor/keys.h"
#include "hueeditor/state.h"
#include "mapeditor/keys.h"
#include "mapeditor/state.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/keys.h"
#include "tileeditor/menus.h"
#include "tileeditor/state.h"
#include "ui/keytable.h"
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(MenuKeys, EveryItemsLetterHasARowAndAMenuTableNoOtherRows) {
    testsupport::runscenario(points::dismiss);
    const struct {
        const char* name;
        const menu* items;
        keytable table;
        const char* letters; // the items' letters, in order
        bool itemsonly;      // the table holds the menu's items and nothing else
    } menus[] = {
        {"Main Menu", tileeditor.mainmenu, tileeditorkeytable, "fumzptho", false},
        {"File Menu", tileeditor.filemenu, filemenukeytable, "tmcfsleiq", true},
        {"Options Menu", tileeditor.optionsmenu, optionsmenukeytable, "gs", true},
        {"Map Menu", mapeditor.mapmenu, mapeditorkeytable, "thwm", true},
        {"Hue Menu", hueeditor.huemenu, hueeditorkeytable, "tpbdru", true},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.name);
        ASSERT_NE(m.items, nullptr);
        EXPECT_STREQ(m.items->hotkeys, m.letters);
        for (const char* letter = m.items->hotkeys; *letter; ++letter)
            EXPECT_NE(findkey(m.table, *letter), nullptr) << "no row for item " << *letter;
        if (!m.itemsonly) continue;
        for (const keyrow& row : m.table)
            EXPECT_NE(std::strchr(m.items->hotkeys, row.key), nullptr)
                << "row " << keyname(row) << " is no item";
    }
}

} // namespace
