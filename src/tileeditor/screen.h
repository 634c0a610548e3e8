// The tile editor screen: its objects, entering and leaving it, zoom mode
// and the single-key shortcuts.
#pragma once

#include "ui/screen.h"

// The screen's record; the shell registers it.
extern screen tileeditorscreen;

// Builds every object of the screen once, without entering it.
void createtileeditor();
void entertileeditor();
void leavetileeditor();
void togglezoom();
// What a key does on the screen (also the Main Menu's items, by their hot
// keys); 0 for a key that does nothing.
int tileeditorcommand(int key);
// The screen's default handler.
void tileeditorkeys(int eventflags);
