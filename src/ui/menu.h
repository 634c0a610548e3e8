// Menus: an object whose cells are labelled items with hot keys; an item is
// chosen by pointer or key, either in place or in a modal pop-up.
#pragma once

#include "display/colours.h"
#include "ui/menurecord.h"
#include "ui/object.h"

struct menu;

// What an item's onselect returns. A pop-up menu stays open for
// MENU_KEEPOPEN (also what menuselect and popupmenu give when nothing was
// chosen) and closes for anything else.
inline constexpr int MENU_KEEPOPEN = -1;
inline constexpr int MENU_CLOSE = 0;
// The item went to another screen: its caller must not draw the old one again.
inline constexpr int MENU_SWITCHEDSCREEN = 1;

// A menu's colours: its text, its background, its marked letters, its grid.
struct menucolours {
    int fg;
    int bg;
    int hot;
    int grid;
};

// The menus shown on a screen, and the pop-ups opened from them.
inline constexpr menucolours BARMENU = {COLOUR_LIGHTRED, COLOUR_YELLOW, COLOUR_RED,
                                        COLOUR_LIGHTRED};
inline constexpr menucolours POPUPMENU = {COLOUR_LIGHTRED, COLOUR_WHITE, COLOUR_BLUE, COLOUR_BLUE};

// The menu record is in ui/menurecord.h, the table of MAXMENUS in the
// framework's record.

// Registers a new menu (not shown); nullptr when no record, object or slot is
// free, or when it has more than MAXMENUITEMS items.
menu* newmenu(int x, int y, int cols, int rows, const char* const* labels,
              const menucolours& colours, onselectfn onselect);
// The hot key a label gives its item: its letter with bit 7 set, without the
// bit and in lower case; 0 when it marks none.
char labelhotkey(const char* label);
// The hot key of the item, or 0 when the menu has no such item.
int menuhotkey(const menu* m, int item);
// The menu record whose object is ob, or nullptr.
menu* findmenu(const object* ob);
// drawcell of every menu object.
void menudrawcell(object* ob, int col, int row);
// handler of every menu object that stays on the screen.
int menuhandler(object* ob, int flags, int px, int py);
// Highlights the item, runs onselect and redraws the item; the callback's value
// or MENU_KEEPOPEN.
int menuselect(menu* m, int bykey, int col, int row);
// 1 with the item's column and row when key is one of the menu's hot keys, else 0.
int menuhotkey(const menu* m, int key, int& col, int& row);
// Opens the menu over the screen until an item closes it; the callback's value,
// or MENU_KEEPOPEN when it was dismissed.
int popupmenu(menu* m);

// Toggle items: the first character of the label is '*' while on, ' ' while off.
inline constexpr char TOGGLE_ON = '*';
inline constexpr char TOGGLE_OFF = ' ';
void settogglelabel(char* label, int on);
int togglelabelon(const char* label);
