// The draw mode and the Draw Mode box.
#pragma once

#include "tileeditor/state.h"

struct object;
struct dragbox;

// Any value is taken modulo 3; sizes both dragboxes and redraws the box.
void setdrawmode(int mode);
// A paste box gets its buffer's size in Paste mode, 1 x 1 in the others.
void sizepastebox(dragbox* box, const pastebuffer& paste);

void drawmodedrawcell(object* ob, int col, int row);
int drawmodehandler(object* ob, int eventflags, int px, int py);
