// The draw mode and the Draw Mode box.
#pragma once

struct object;

// Any value is taken modulo 3; sizes both dragboxes and redraws the box.
void setdrawmode(int mode);

void drawmodedrawcell(object* ob, int col, int row);
int drawmodehandler(object* ob, int eventflags, int px, int py);
