// What the Edit Tile and the Zoomed Cluster share: cells that stand for
// tile pixels, a paste buffer, a paste box, picking a colour and the three
// ways of drawing.
#pragma once

#include "tileeditor/state.h"

struct object;
struct dragbox;

struct pixelpanel {
    object* ob;
    dragbox* box;
    pastebuffer* paste;
    int (*get)(int col, int row);
    void (*put)(int col, int row, int colour);
    int redraweach;                               // redraw every written cell at once
    int undokind;                                 // what the undo record keeps before a drawing
    void (*dot)(int col, int row, int colour);    // the first dot of a stroke
    void (*keydot)(int col, int row, int colour); // a dot by key 1 to 8
    void (*drawn)(int col, int row);              // after a drawing that began at the cell
};

// The handler of both panels: a left press picks or copies, a right press
// draws in the draw mode, keys 1 to 8 put a recent colour under the pointer.
int pixelpanelhandler(const pixelpanel& panel, int flags, int px, int py);
// The panel became current or stopped being current: its paste box follows.
void pixelpanelenter(const pixelpanel& panel);
void pixelpanelleave(const pixelpanel& panel);

// Whether a paste buffer is larger than one pixel.
int largepaste(const pastebuffer& paste);
// Left press on cell (cx, cy): a click picks the colour, a drag fills the paste buffer.
void pickorcopy(const pixelpanel& panel, int cx, int cy);
// The paste buffer with its top left on (cx, cy), cut at the panel's edges.
void placepaste(const pixelpanel& panel, int cx, int cy);
// A line dragged from (cx, cy); every cell on it gets the edit colour.
void placeline(const pixelpanel& panel, int cx, int cy);
// After the first dot at (cx, cy): a dot in each new cell the pointer
// enters while the right button is held.
void followdots(const pixelpanel& panel, int cx, int cy);
// Sizes the paste box for the draw mode and shows it at the pointer.
void showpastebox(const pixelpanel& panel);
