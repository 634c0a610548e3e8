// One level of undo for the tile editor, and the list of distinct cluster tiles.
#pragma once

#include "document/document.h"

inline constexpr int UNDO_TILE = 0;
inline constexpr int UNDO_LAYOUT = 1;
inline constexpr int UNDO_CLUSTERTILES = 2;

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

void cleardistinct();
// 1 when the tile was not listed yet (it is added), 0 when it was.
int adddistinct(int tile);

// Each distinct tile of the cluster, column by column, with its place k in
// that order (its undo buffer).
template <typename Action> void eachdistinctclustertile(Action action) {
    cleardistinct();
    int k = 0;
    for (int c = 0; c < clustercols; ++c)
        for (int r = 0; r < clusterrows; ++r)
            if (adddistinct(cluster[c][r])) action(cluster[c][r], k++);
}
