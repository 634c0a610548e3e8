// The tile editor's edits as steps of the document's history.
#pragma once

// What an edit changes (UNDO_TILE, UNDO_LAYOUT, UNDO_CLUSTERTILES) is told
// with the undo record, in the tile editor's record.
#include "tileeditor/state.h"

// Opens a step for an edit of what the undo record of that kind keeps (one
// tile's pixels, the pixels of every distinct tile of the cluster, or the
// cluster's layout) and notes it. The label is format with a and b put in.
void beginedit(int kind, int tile, const char* format, int a = 0, int b = 0);
