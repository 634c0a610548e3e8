// The Hue Sample, the swatch of the current hue, and the Hue Composition,
// the three bars of its red, green and blue.
#pragma once

struct object;

// Shows the components of the current hue, or of both corners of a region.
void huemessage();
// Changes one component of the current hue and draws only the difference.
void setcomponent(int bar, int value);

void huesampledrawcell(object* ob, int col, int row);
void compositiondrawcell(object* ob, int col, int row);
int compositionhandler(object* ob, int eventflags, int px, int py);
