/*
 * Collects tile numbers without repeats in one shared list, searching it before each append.
 */
#include "tileeditor/distinct.h"

#include "base/geometry.h"
#include "tileeditor/state.h"

#include <algorithm>

void cleardistinct() {
    tileeditor.distinctlist.count = 0;
}

int adddistinct(int tile) {
    std::uint8_t* end = tileeditor.distinctlist.tiles + tileeditor.distinctlist.count;
    if (std::find(tileeditor.distinctlist.tiles, end, tile) != end) return 0;
    // The largest cluster's cell count is the limit, so the append never writes past that many
    // entries.
    if (tileeditor.distinctlist.count < geometry.clustermaxcols * geometry.clustermaxrows)
        tileeditor.distinctlist.tiles[tileeditor.distinctlist.count++] =
            static_cast<std::uint8_t>(tile);
    return 1;
}
