/*
 * Allocates the document's buffers, zeroed, and gives them their starting contents. A failed
 * allocation comes back as 0, with whatever was allocated before it still in the globals.
 * allocdocument and allocmap size things by the geometry at the time of the call; setmapblocksize
 * later replaces the map block alone.
 */
#include "document/document.h"

#include <algorithm>
#include <new>

namespace {

std::uint8_t* zeroedbytes(int count) {
    return new (std::nothrow) std::uint8_t[count]();
}

bool allocpaste(pastebuffer& buffer, int capacity) {
    buffer.pixels = zeroedbytes(capacity);
    if (buffer.pixels == nullptr) return false;
    buffer.width = 1;
    buffer.height = 1;
    buffer.pixels[0] = 15;
    return true;
}

bool allocundostore() {
    const int blocks = clustermaxcols * clustermaxrows;
    undobuffers = new (std::nothrow) std::uint8_t*[blocks]();
    if (undobuffers == nullptr) return false;
    for (int k = 0; k < blocks; ++k) {
        undobuffers[k] = zeroedbytes(tilesize);
        if (undobuffers[k] == nullptr) return false;
    }
    undolayout = zeroedbytes(blocks);
    return undolayout != nullptr;
}

} // namespace

int allocdocument() {
    bool ok = allocpaste(tilepaste, tilesize);
    clustercols = std::min(clustermaxcols, 4);
    clusterrows = std::min(clustermaxrows, 4);
    distinctlist.tiles = zeroedbytes(clustermaxcols * clustermaxrows);
    distinctlist.count = 0;
    ok = distinctlist.tiles != nullptr && ok;
    ok = allocpaste(clusterpaste, clustermaxcols * tilewidth * clustermaxrows * tileheight) && ok;
    if (!ok) return 0;

    for (std::uint8_t*& tile : tileset) {
        tile = zeroedbytes(tilesize);
        if (tile == nullptr) return 0;
    }

    return allocundostore() ? 1 : 0;
}

// The map starts at exactly the size of the view, so the only valid origin is 0, 0; the copy
// buffer starts as one cell of tile 1.
int allocmap() {
    mapcols = mapviewcols;
    maprows = mapviewrows;
    mapx = 0;
    mapy = 0;
    const int cells = mapcols * maprows;
    mapblock = zeroedbytes(cells);
    mapbuffer = zeroedbytes(cells);
    if (mapblock == nullptr || mapbuffer == nullptr) return 0;
    mapblocksize = cells;
    bufcols = 1;
    bufrows = 1;
    mapbuffer[0] = 1;
    return 1;
}

int setmapblocksize(std::int32_t bytes) {
    // The new block is complete before the old one is deleted, so a failure loses nothing. Going
    // from 100 bytes to 60 keeps the first 60.
    std::uint8_t* block = new (std::nothrow) std::uint8_t[bytes]();
    if (block == nullptr) return 0;
    if (mapblock != nullptr) std::copy_n(mapblock, std::min(bytes, mapblocksize), block);
    delete[] mapblock;
    mapblock = block;
    mapblocksize = bytes;
    return 1;
}

int blanktile(int n) {
    const std::uint8_t* pixels = tileset[n];
    return std::all_of(pixels, pixels + tilesize, [](std::uint8_t p) { return p == 0; }) ? 1 : 0;
}

int usedtiles() {
    // From the top down: with only tiles 0 and 5 drawn the answer is 6, the blank tiles between
    // included.
    for (int n = 255; n >= 0; --n)
        if (!blanktile(n)) return n + 1;
    return 0;
}
