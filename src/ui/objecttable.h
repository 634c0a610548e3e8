// A screen's objects written as one table: each row is one object's
// placement, cells, frame, events and handlers.
#pragma once

#include "ui/help.h"
#include "ui/object.h"

struct screen;

struct objectrow {
    object** slot; // where the screen keeps the object
    helptopic help;
    int x, y, cols, rows, cellwidth, cellheight, border, grid, eventmask;
    drawallfn drawall;
    drawcellfn drawcell;
    handlerfn handler;
    enterfn enter;
    leavefn leave;
    int (*belongs)(); // nullptr: always on the screen; else whether it is in this arrangement
};

// Creates and registers the rows' objects in order, without showing them, and
// lists them as the screen's. 0 when one could not be had.
int buildobjects(screen& s, const objectrow* rows, int count);

template <int N> int buildobjects(screen& s, const objectrow (&rows)[N]) {
    return buildobjects(s, rows, N);
}
