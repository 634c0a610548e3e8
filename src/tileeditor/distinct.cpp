/*
 * Keeps a list of tile numbers without repeats: a linear search decides whether a number is new,
 * and clearing just resets the count.
 */
#include "tileeditor/distinct.h"

#include <algorithm>

void cleardistinct() {
    distinctlist.count = 0;
}

int adddistinct(int tile) {
    std::uint8_t* end = distinctlist.tiles + distinctlist.count;
    if (std::find(distinctlist.tiles, end, tile) != end) return 0;
    if (distinctlist.count < clustermaxcols * clustermaxrows)
        distinctlist.tiles[distinctlist.count++] = static_cast<std::uint8_t>(tile);
    return 1;
}
