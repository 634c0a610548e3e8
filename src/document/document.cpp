/*
 * Allocates, resizes and frees the buffers behind the global document. Their sizes come from
 * geometry, which must be filled in before allocdocument and allocmap run, and blanktile and
 * usedtiles need the tileset allocated.
 */
#include "document/document.h"

#include "base/geometry.h"

#include <algorithm>
#include <new>

namespace {

std::uint8_t* zeroedbytes(int count) {
    return new (std::nothrow) std::uint8_t[count]();
}

} // namespace

void resetdocument() {
    // Entries not yet allocated are null, which delete[] accepts, so this also works after
    // allocdocument stopped halfway.
    for (std::uint8_t* tile : document.tileset)
        delete[] tile;
    delete[] document.mapblock;
    document = documentstate{};
}

int allocdocument() {
    document.clustercols = std::min(geometry.clustermaxcols, 4);
    document.clusterrows = std::min(geometry.clustermaxrows, 4);
    for (std::uint8_t*& tile : document.tileset) {
        tile = zeroedbytes(geometry.tilesize);
        if (tile == nullptr) return 0;
    }
    return 1;
}

int allocmap() {
    document.mapcols = geometry.mapviewcols;
    document.maprows = geometry.mapviewrows;
    const int cells = document.mapcols * document.maprows;
    document.mapblock = zeroedbytes(cells);
    if (document.mapblock == nullptr) return 0;
    document.mapblocksize = cells;
    return 1;
}

int setmapblocksize(std::int32_t bytes) {
    std::uint8_t* block = new (std::nothrow) std::uint8_t[bytes]();
    if (block == nullptr) return 0;
    // The old bytes are copied before the old block is freed; a shrinking block keeps only the
    // first bytes of it.
    if (document.mapblock != nullptr)
        std::copy_n(document.mapblock, std::min(bytes, document.mapblocksize), block);
    delete[] document.mapblock;
    document.mapblock = block;
    document.mapblocksize = bytes;
    return 1;
}

int blanktile(int n) {
    const std::uint8_t* pixels = document.tileset[n];
    return std::all_of(pixels, pixels + geometry.tilesize, [](std::uint8_t p) { return p == 0; })
               ? 1
               : 0;
}

int usedtiles() {
    // Searching from the top counts blank tiles in between: with only tiles 0 and 5 drawn the
    // result is 6.
    for (int n = 255; n >= 0; --n)
        if (!blanktile(n)) return n + 1;
    return 0;
}
