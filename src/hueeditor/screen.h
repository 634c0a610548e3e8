// The hue editor screen: its objects, entering and leaving it, and its keys.
#pragma once

#include "hueeditor/state.h"
#include "ui/screen.h"

// Builds every object of the screen once, without entering it; 0 when
// memory ran out.
int createhueeditor();
// Its own steps on entering, once its objects are shown.
void enterhueeditor();
// Its own steps on leaving, before its objects are hidden.
void leavehueeditor();
// What a key does on the screen (also the Hue Menu's items, by their hot
// keys); 0 for a key that does nothing.
int hueeditorcommand(int key);
// The screen's default handler.
void hueeditorkeys(int eventflags);
