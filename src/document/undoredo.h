// Undo and redo on every screen: the history's newest step undone, or the
// last one undone done again; the tile images and the colour registers
// brought in line with the document, the screen that is up redrawn, and the
// outcome on the message line.
#pragma once

#include "ui/keytable.h"

void undolaststep();
void redolaststep();
// The keys every screen shares for them.
extern const keytable historykeytable;
// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo: 1 when the key was one of them.
int historykey(int key, int shift);
