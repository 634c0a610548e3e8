/*
 * Resizes the map inside its one block of back-to-back rows, keeping the cells that fit and
 * filling new ones with 0; the block grows first, so a failure leaves the map untouched.
 */
#include "document/document.h"

#include <algorithm>
#include <cstring>

int resizemap(int newcols, int newrows) {
    const int oldcols = document.mapcols;
    const int oldrows = document.maprows;
    const std::int32_t needed = std::int32_t(newcols) * std::int32_t(newrows);
    if (needed > document.mapblocksize && !setmapblocksize(needed)) return 0;

    const int keptrows = std::min(oldrows, newrows);
    if (newcols < oldcols) {
        for (int y = 1; y < keptrows; ++y)
            std::memmove(document.mapblock + y * newcols, document.mapblock + y * oldcols, newcols);
    } else if (newcols > oldcols) {
        // Last row first: widening 3 to 5 columns moves row 1 to cells 5 to 7, where old row 2
        // began at 6.
        for (int y = keptrows - 1; y >= 0; --y) {
            std::memmove(document.mapblock + y * newcols, document.mapblock + y * oldcols, oldcols);
            std::memset(document.mapblock + y * newcols + oldcols, 0, newcols - oldcols);
        }
    }
    for (int y = oldrows; y < newrows; ++y)
        std::memset(document.mapblock + y * newcols, 0, newcols);

    document.mapcols = newcols;
    document.maprows = newrows;
    document.modified = 1;
    return 1;
}
