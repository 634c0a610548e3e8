// A screen's objects written as one table: each row is one object's
// placement, cells, frame, events, handlers and help text. A menu's row
// names its items instead of cells and handlers.
#pragma once

#include "ui/menu.h"
#include "ui/object.h"

struct screen;

// What makes a row's object a menu: its cells are sized to the longest label
// and drawn and handled as menu items.
struct menuitems {
    menu** record;             // where the screen keeps the menu
    const char* const* labels; // the hot key of each is the letter it marks
    menucolours colours;
    onselectfn onselect;
};

struct objectrow {
    object** slot;    // where the screen keeps the object; a menu's is its record's
    const char* help; // the F1 text, nullptr: none
    int x, y, cols, rows, cellwidth, cellheight, border, grid, eventmask;
    drawallfn drawall;
    drawcellfn drawcell;
    handlerfn handler;
    enterfn enter;
    leavefn leave;
    int (*belongs)(); // nullptr: always on the screen; else whether it is in this arrangement
    const menuitems* items = nullptr; // set for a menu
};

// A menu's row: placed at (x, y) with cols x rows items.
constexpr objectrow menurow(const char* help, int x, int y, int cols, int rows,
                            const menuitems& items, int (*belongs)() = nullptr) {
    return {.slot = nullptr,
            .help = help,
            .x = x,
            .y = y,
            .cols = cols,
            .rows = rows,
            .cellwidth = 0, // from the longest label
            .cellheight = 0,
            .border = -1,
            .grid = -1, // the menu's colours give it
            .eventmask = 0,
            .drawall = nullptr,
            .drawcell = nullptr,
            .handler = nullptr,
            .enter = nullptr,
            .leave = nullptr,
            .belongs = belongs,
            .items = &items};
}

// The belongs of a pop-up menu: never shown by entering the screen, only
// while it is popped up.
int popuponly();

// Creates and registers the row's object, without showing it, and stores it
// in its slot; nullptr when it could not be had.
object* buildobject(const objectrow& row);
// The same for every row in order, listing them as the screen's objects. 0
// when one could not be had.
int buildobjects(screen& s, const objectrow* rows, int count);

template <int N> int buildobjects(screen& s, const objectrow (&rows)[N]) {
    return buildobjects(s, rows, N);
}
