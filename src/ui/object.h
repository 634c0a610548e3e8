// The object table: every interactive area of a screen is an object, a
// rectangle of equal cells with an optional border and grid, registered once,
// laid out and hit-tested in registration order. Nothing here draws: showing
// and hiding an object are in ui/draw.h.
#pragma once

#include "ui/state.h"

#include <cstdint>

struct object;

using drawallfn = void (*)(object* ob);
using drawcellfn = void (*)(object* ob, int col, int row);
using handlerfn = int (*)(object* ob, int flags, int px, int py);
using enterfn = void (*)(object* ob);
using leavefn = void (*)(object* ob);

// Flag bits.
inline constexpr std::uint32_t OB_ACTIVE = 1; // the handler receives events
inline constexpr std::uint32_t OB_SHOWN = 2;  // on the screen: drawn and hit-tested

struct object {
    int id; // given by addobject from 1; 0 = not registered
    int x;  // left edge of the cell area; negative at layout: centre
    int y;  // top edge; negative at layout: centre
    int cols;
    int rows;
    int cellwidth;
    int cellheight;
    int border;          // frame colour just outside the cell area, -1 none
    int grid;            // grid line colour, -1 none
    drawallfn drawall;   // draws everything; when set drawcell is not used
    drawcellfn drawcell; // draws one cell
    int eventmask;       // EV_* flags the handler wants
    handlerfn handler;   // non-zero when it consumed the event
    enterfn enter;       // the object became current
    leavefn leave;       // the object stopped being current
    int width;           // cols x cellwidth (+1 with a grid), set by layout
    int height;          // rows x cellheight (+1 with a grid), set by layout
    std::uint32_t flags; // OB_ACTIVE, OB_SHOWN
    const char* help;    // the F1 text, nullptr: none
};

// The table itself (objecttable, MAXOBJECTS slots) and the current object
// are in the framework's record, ui/state.h.

// Empties the table and resets the module state (also helpmode and the default handler).
void initobjects();
// A fresh record: all zero but border and grid -1; nullptr when out of memory.
object* newobject();
// Registers the object in the first free slot and lays it out; its id, or 0 when full.
int addobject(object* ob);
// Computes width and height and places x, y on the screen.
void layoutobject(object* ob);
// Centres a negative coordinate and keeps a w x h box on the 320 x 200 screen.
void placebox(int& x, int& y, int w, int h);

// Clears OB_ACTIVE; the picture stays.
void deactivateobject(object* ob);
// 1 when addobject gave it an id.
bool isregistered(const object* ob);
// The OB_SHOWN bit.
std::uint32_t isshown(const object* ob);

// The cell under a point, clamped to the nearest edge cell.
void pixeltocell(const object* ob, int px, int py, int& col, int& row);
// The top-left pixel of a cell, the cell clamped into the object.
void celltopixel(const object* ob, int col, int row, int& px, int& py);
// 1 when the point is in the hit area of a registered object.
int objectcontains(const object* ob, int px, int py);

// Makes slot i current (-1: none), running leave and enter when it changes.
void setcurrent(int slot);
// Makes the first shown object under the last polled pointer current.
void synccurrent();
