/*
 * Takes and frees the tile editor's heap memory, whose sizes follow from the tile geometry.
 * alloctileeditor fills the pointers in the shared tileeditor record, and resettileeditor frees
 * them and restores the start-up values. A failed allocation leaves null pointers that the reset
 * can still walk, so one reset cleans up after success and failure alike.
 */
#include "tileeditor/state.h"

#include "base/geometry.h"

#include <new>

namespace {

std::uint8_t* zeroedbytes(int count) {
    return new (std::nothrow) std::uint8_t[count]();
}

// The buffer starts as a single pixel of colour 15, which keeps width and height at 1 or more from
// the beginning; capacity must be at least 1.
bool allocpaste(pastebuffer& buffer, int capacity) {
    buffer.pixels = zeroedbytes(capacity);
    if (buffer.pixels == nullptr) return false;
    buffer.width = 1;
    buffer.height = 1;
    buffer.pixels[0] = 15;
    return true;
}

bool allocundostore() {
    const int blocks = geometry.clustermaxcols * geometry.clustermaxrows;
    // The trailing parentheses null every entry, so after a failure halfway the reset can delete
    // all of them.
    tileeditor.undobuffers = new (std::nothrow) std::uint8_t*[blocks]();
    if (tileeditor.undobuffers == nullptr) return false;
    for (int k = 0; k < blocks; ++k) {
        tileeditor.undobuffers[k] = zeroedbytes(geometry.tilesize);
        if (tileeditor.undobuffers[k] == nullptr) return false;
    }
    tileeditor.undolayout = zeroedbytes(blocks);
    return tileeditor.undolayout != nullptr;
}

} // namespace

int alloctileeditor() {
    bool ok = allocpaste(tileeditor.tilepaste, geometry.tilesize);
    tileeditor.distinctlist.tiles = zeroedbytes(geometry.clustermaxcols * geometry.clustermaxrows);
    tileeditor.distinctlist.count = 0;
    ok = tileeditor.distinctlist.tiles != nullptr && ok;
    // The call stands left of && ok so that it runs even after an earlier failure; only the undo
    // store is skipped then. Pointers are overwritten unfreed, so a reset must come before a
    // second call.
    ok = allocpaste(tileeditor.clusterpaste, geometry.clustermaxcols * geometry.tilewidth *
                                                 geometry.clustermaxrows * geometry.tileheight) &&
         ok;
    return ok && allocundostore() ? 1 : 0;
}

// Must run before the geometry changes: the loop counts the undo blocks by the same two maxima
// that alloctileeditor used.
void resettileeditor() {
    delete[] tileeditor.tilepaste.pixels;
    delete[] tileeditor.clusterpaste.pixels;
    delete[] tileeditor.distinctlist.tiles;
    if (tileeditor.undobuffers != nullptr)
        for (int k = 0; k < geometry.clustermaxcols * geometry.clustermaxrows; ++k)
            delete[] tileeditor.undobuffers[k];
    delete[] tileeditor.undobuffers;
    delete[] tileeditor.undolayout;
    tileeditor = tileeditorstate{};
}
