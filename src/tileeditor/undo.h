// One level of undo for the tile editor.
#pragma once

#include "document/document.h"
#include "tileeditor/state.h"

// The undo record (undokind, undotile, undocols, undorows) and its buffers
// (undobuffers, undolayout) are in the tile editor's record.

// Fills the undo record before an edit.
void saveundo(int kind, int tile);
// Exchanges the record with the present state; returns the tile it was saved with.
int undo();
// The Undo command of the Main Menu and the key "u".
void undocommand();
