/*
 * Changes the map's size inside its one block, keeping the cells that fit and zeroing new ones.
 */
#include "document/document.h"

#include <algorithm>
#include <cstring>

void clampmaporigin() {
    // The outer max wins when the map is smaller than the view, giving origin 0.
    mapx = std::max(0, std::min(mapx, mapcols - mapviewcols));
    mapy = std::max(0, std::min(mapy, maprows - mapviewrows));
}

int resizemap(int newcols, int newrows) {
    const int oldcols = mapcols;
    const int oldrows = maprows;
    const std::int32_t needed = std::int32_t(newcols) * std::int32_t(newrows);
    // Enlarges first, so a failure returns before any cell moves.
    if (needed > mapblocksize && !setmapblocksize(needed)) return 0;

    const int keptrows = std::min(oldrows, newrows);
    if (newcols < oldcols) {
        for (int y = 1; y < keptrows; ++y)
            std::memmove(mapblock + y * newcols, mapblock + y * oldcols, newcols);
    } else if (newcols > oldcols) {
        // Widening goes bottom up: from 3 to 5 columns, row 1 lands on cells 5 to 7, over row 2's
        // old 6 to 8.
        for (int y = keptrows - 1; y >= 0; --y) {
            std::memmove(mapblock + y * newcols, mapblock + y * oldcols, oldcols);
            std::memset(mapblock + y * newcols + oldcols, 0, newcols - oldcols);
        }
    }
    for (int y = oldrows; y < newrows; ++y)
        std::memset(mapblock + y * newcols, 0, newcols);

    mapcols = newcols;
    maprows = newrows;
    clampmaporigin();
    modified = 1;
    return 1;
}
