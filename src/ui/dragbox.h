// Feedback shapes drawn in XOR that follow the pointer: the rubber band
// stretched from an anchor while a button is held, and the drag box of whole
// cells that rides over an object.
#pragma once

struct object;

// Called with (anchor x, anchor y, end x, end y) on every step of a drag.
using rubberfeedback = void (*)(int ax, int ay, int x, int y);
// Draws (and, drawn again in XOR, removes) the shape from anchor to end.
using rubbershape = void (*)(int ax, int ay, int x, int y, int colour);
// Called for one point of a line.
using linepoint = void (*)(int x, int y);

// Tracks the pointer while a button is held; x and y hold the anchor on
// entry and the end point on return. Steps of 2 or more snap the end point.
void rubberband(int& x, int& y, int xmin, int xmax, int ymin, int ymax, int xstep, int ystep,
                int colour, rubberfeedback feedback, rubbershape shape);
// rubberband with a line, and with a rectangle frame, as the shape.
void dragline(int& x, int& y, int xmin, int xmax, int ymin, int ymax, int xstep, int ystep,
              int colour, rubberfeedback feedback);
void dragframe(int& x, int& y, int xmin, int xmax, int ymin, int ymax, int xstep, int ystep,
               int colour, rubberfeedback feedback);

// Calls f for every point of the line, end points included, in the order
// drawline plots them.
void linewalk(int x1, int y1, int x2, int y2, linepoint f);

// Box drawing styles.
inline constexpr int DB_POINTER = 0;     // the pointer is left alone
inline constexpr int DB_HIDEPOINTER = 2; // the pointer is hidden while the box is off

// A rectangle of whole cells on an owner object.
struct dragbox {
    int left; // rectangle last placed, inclusive; -1 before the first
    int top;
    int right;
    int bottom;
    int cols; // size in the owner's cells
    int rows;
    int hotx;   // unsnapped: pointer x minus left
    int hoty;   // unsnapped: pointer y minus top
    int style;  // DB_POINTER or DB_HIDEPOINTER
    int snap;   // non-zero: top-left is that of the owner's cell under the pointer
    int hidden; // hide count; on the screen only while 0
    int colour; // XORed into the screen
    object* owner;
};

void initdragbox(dragbox* box, object* owner, int cols, int rows, int style, int snap, int colour);
// Draws (show 1) or erases (show 0) the frame; both are the same XOR drawing.
void drawdragbox(dragbox* box, int show);
// Computes the rectangle from the pointer position of the last poll.
void placedragbox(dragbox* box);
void hidedragbox(dragbox* box);
void showdragbox(dragbox* box);
void trackdragbox(dragbox* box);
void setdragboxsize(dragbox* box, int cols, int rows);
void setdragboxhot(dragbox* box, int hotx, int hoty);
