// One level of undo for the tile editor.
#pragma once

#include "document/document.h"
#include "tileeditor/steps.h"

// The undo record; its buffers (undobuffers, undolayout) belong to the document.
inline int undokind = UNDO_TILE;
inline int undotile = 1; // made the current tile by Undo
inline int undocols = 0; // the cluster size saved with UNDO_LAYOUT
inline int undorows = 0;

// Fills the undo record before an edit.
void saveundo(int kind, int tile);
// Exchanges the record with the present state; returns the tile it was saved with.
int undo();
// The Undo command of the Main Menu and the key "u".
void undocommand();
