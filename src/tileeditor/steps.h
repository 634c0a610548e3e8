// The tile editor's edits as steps of the document's history.
#pragma once

// What an edit changes: one tile's pixels, the pixels of every distinct tile
// of the cluster, or the cluster's layout.
inline constexpr int UNDO_TILE = 0;
inline constexpr int UNDO_LAYOUT = 1;
inline constexpr int UNDO_CLUSTERTILES = 2;

// Opens a step for an edit of what the undo record of that kind keeps (one
// tile's pixels, the pixels of every distinct tile of the cluster, or the
// cluster's layout) and notes it. The label is format with a and b put in.
void beginedit(int kind, int tile, const char* format, int a = 0, int b = 0);
