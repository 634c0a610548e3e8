/*
 * Edits one tile of the document's tileset in place: a fill, mirrors, a quarter turn and one-pixel
 * wraps. Pixels lie row by row, tilewidth bytes to a row, and each operation works on that array
 * directly, then calls tilechanged once the pixels are final. None of them checks the tile number
 * or saves the old pixels, so both are the caller's part.
 */
#include "tileeditor/tiletools.h"

#include "base/geometry.h"
#include "document/document.h"
#include "tileeditor/refresh.h"
#include "tileeditor/state.h"
#include "ui/state.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

std::uint8_t& pixel(int tile, int x, int y) {
    return document.tileset[tile][y * geometry.tilewidth + x];
}

} // namespace

void cleartile(int tile) {
    std::fill(document.tileset[tile], document.tileset[tile] + geometry.tilesize,
              static_cast<std::uint8_t>(ui.curcolour()));
    tilechanged(tile, 0);
}

void hfliptile(int tile) {
    // Stops at half the width, because going on would swap each pair back. In an odd width the
    // middle column stays put.
    for (int y = 0; y < geometry.tileheight; ++y)
        for (int x = 0; x < geometry.tilewidth / 2; ++x)
            std::swap(pixel(tile, x, y), pixel(tile, geometry.tilewidth - 1 - x, y));
    tilechanged(tile, 0);
}

void vfliptile(int tile) {
    for (int y = 0; y < geometry.tileheight / 2; ++y)
        for (int x = 0; x < geometry.tilewidth; ++x)
            std::swap(pixel(tile, x, y), pixel(tile, x, geometry.tileheight - 1 - y));
    tilechanged(tile, 0);
}

// Square tiles only: (x, y) goes to (n - 1 - y, x), four pixels at a time.
void rotatetile(int tile) {
    const int n = geometry.tilewidth;
    // With n = 8, (1, 0) goes to (7, 1), that to (6, 7), that to (0, 6) and that back to (1, 0).
    // For an even n one quadrant of starting points reaches every pixel once.
    for (int y = 0; y < n / 2; ++y) {
        for (int x = 0; x < n / 2; ++x) {
            std::uint8_t& a = pixel(tile, x, y);
            std::uint8_t& b = pixel(tile, n - 1 - y, x);
            std::uint8_t& c = pixel(tile, n - 1 - x, n - 1 - y);
            std::uint8_t& d = pixel(tile, y, n - 1 - x);
            // Held first, since the copies below run backwards round the ring and overwrite d at
            // once.
            const std::uint8_t last = d;
            d = c;
            c = b;
            b = a;
            a = last;
        }
    }
    tilechanged(tile, 0);
}

void lshifttile(int tile) {
    for (int y = 0; y < geometry.tileheight; ++y)
        std::rotate(&pixel(tile, 0, y), &pixel(tile, 1, y),
                    &pixel(tile, 0, y) + geometry.tilewidth);
    tilechanged(tile, 0);
}

void rshifttile(int tile) {
    for (int y = 0; y < geometry.tileheight; ++y)
        std::rotate(&pixel(tile, 0, y), &pixel(tile, geometry.tilewidth - 1, y),
                    &pixel(tile, 0, y) + geometry.tilewidth);
    tilechanged(tile, 0);
}

void ushifttile(int tile) {
    std::uint8_t* pixels = document.tileset[tile];
    // The rows are contiguous, so rotating by one row's length brings row 1 to the top and the old
    // top row to the bottom.
    std::rotate(pixels, pixels + geometry.tilewidth, pixels + geometry.tilesize);
    tilechanged(tile, 0);
}

void dshifttile(int tile) {
    std::uint8_t* pixels = document.tileset[tile];
    std::rotate(pixels, pixels + geometry.tilesize - geometry.tilewidth,
                pixels + geometry.tilesize);
    tilechanged(tile, 0);
}
