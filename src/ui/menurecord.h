// The menu record and the size of the menu table.
#pragma once

struct object;
struct menu;

using onselectfn = int (*)(menu* m, int item);

inline constexpr int MAXMENUITEMS = 16;

struct menu {
    ::object* object;          // the menu's object; nullptr marks a free record
    const char* const* labels; // one per item; item i is at column i % cols, row i / cols
    // One hot-key character per item, in item order: the letter its label
    // marks with bit 7, in lower case; 0 for a label that marks none.
    char hotkeys[MAXMENUITEMS + 1];
    int fg;
    int bg;
    int hot;
    onselectfn onselect;
};

inline constexpr int MAXMENUS = 10;
