/*
 * Holds one in-memory snapshot of the document's tiles, map and colours and compares the live
 * document with it. keepsavedcopy overwrites the snapshot and differsfromsaved only reads it, both
 * through the same file-level object.
 */
#include "document/savedcopy.h"

#include "base/geometry.h"
#include "document/document.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct documentcopy {
    std::vector<std::uint8_t> tiles;
    // No real map has -1 columns, so until keepsavedcopy has run the document counts as different.
    int mapcols = -1;
    int maprows = -1;
    std::vector<std::uint8_t> map;
    std::uint8_t colours[256][3] = {};
};

documentcopy saved;

bool sametiles() {
    const std::size_t size = static_cast<std::size_t>(geometry.tilesize);
    // Fails when no copy was kept or the tile size has changed since, and keeps the memcmp below
    // inside saved.tiles.
    if (saved.tiles.size() != 256 * size) return false;
    for (int n = 0; n < 256; ++n)
        if (std::memcmp(document.tileset[n], saved.tiles.data() + n * size, size) != 0)
            return false;
    return true;
}

} // namespace

void keepsavedcopy() {
    const std::size_t size = static_cast<std::size_t>(geometry.tilesize);
    saved.tiles.resize(256 * size);
    for (int n = 0; n < 256; ++n)
        std::copy_n(document.tileset[n], size, saved.tiles.data() + n * size);
    saved.mapcols = document.mapcols;
    saved.maprows = document.maprows;
    saved.map.assign(document.mapblock,
                     document.mapblock + std::int32_t(document.mapcols) * document.maprows);
    std::memcpy(saved.colours, document.colourmap, sizeof saved.colours);
}

int differsfromsaved() {
    // The sizes must match first: std::equal reads as many bytes from mapblock as the saved map
    // holds.
    const bool samemap = saved.mapcols == document.mapcols && saved.maprows == document.maprows &&
                         std::equal(saved.map.begin(), saved.map.end(), document.mapblock);
    const bool same = samemap &&
                      std::memcmp(saved.colours, document.colourmap, sizeof saved.colours) == 0 &&
                      sametiles();
    return same ? 0 : 1;
}
