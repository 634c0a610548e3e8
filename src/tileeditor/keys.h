// The tile editor's single-key commands, one table: the screen's default
// handler, the Main Menu's items and the Main Menu's help text are written
// from it.
#pragma once

#include "ui/keytable.h"

extern const keytable tileeditorkeytable;

// What a key does on the screen (also the Main Menu's items, by their hot
// keys); 1 when it did something, 0 for a key that does nothing.
int tileeditorcommand(int key);
// The screen's default handler.
void tileeditorkeys(int eventflags);
