// The list of distinct cluster tiles: each tile number of the cluster once.
#pragma once

#include "document/document.h"

void cleardistinct();
// 1 when the tile was not listed yet (it is added), 0 when it was.
int adddistinct(int tile);

// Each distinct tile of the cluster, column by column, with its place k in
// that order (its undo buffer).
template <typename Action> void eachdistinctclustertile(Action action) {
    cleardistinct();
    int k = 0;
    for (int c = 0; c < document.clustercols; ++c)
        for (int r = 0; r < document.clusterrows; ++r)
            if (adddistinct(document.cluster[c][r])) action(document.cluster[c][r], k++);
}
