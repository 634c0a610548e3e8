/*
 * Copies tile pixels between the document's tileset and pictures, in both directions. rendermap
 * and tilesheet start from a blank picture in the colour map's palette and place tiles in it one
 * by one; cuttiles does the reverse and writes into the tileset. Pixels move as raw colour
 * indices, a row of a tile at a time, with the tile size taken from the shared geometry.
 */
#include "formats/pictures.h"

#include "base/geometry.h"
#include "document/document.h"
#include "formats/colours.h"

#include <algorithm>
#include <cstring>

namespace {

indexedimage blankimage(int width, int height) {
    indexedimage image;
    image.width = width;
    image.height = height;
    // The casts come before the product, so it is computed in size_t and not in int. The zero fill
    // is what shows in cells that get no tile.
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    image.palette = colourmappalette();
    return image;
}

// Copies tile n into the image with its top left at (x, y).
void placetile(indexedimage& image, int n, int x, int y) {
    const std::uint8_t* pixels = document.tileset[n];
    for (int ty = 0; ty < geometry.tileheight; ++ty) {
        // A tile's rows lie end to end, tilewidth bytes apart, while the picture's rows are as far
        // apart as it is wide, so each row is copied by itself.
        std::memcpy(image.row(y + ty) + x, pixels + ty * geometry.tilewidth,
                    static_cast<std::size_t>(geometry.tilewidth));
    }
}

} // namespace

indexedimage rendermap() {
    indexedimage image =
        blankimage(document.mapcols * geometry.tilewidth, document.maprows * geometry.tileheight);
    for (int r = 0; r < document.maprows; ++r)
        for (int c = 0; c < document.mapcols; ++c)
            placetile(image, document.mapblock[r * document.mapcols + c], c * geometry.tilewidth,
                      r * geometry.tileheight);
    return image;
}

// Both count and columns must be at least 1, as across divides below. With 10 tiles in 4 columns,
// down is (10 + 3) / 4 = 3, and tile 9 lands in column 1 of row 2.
indexedimage tilesheet(int count, int columns) {
    const int across = std::min(columns, count);
    const int down = (count + across - 1) / across;
    indexedimage image = blankimage(across * geometry.tilewidth, down * geometry.tileheight);
    for (int n = 0; n < count; ++n)
        placetile(image, n, n % across * geometry.tilewidth, n / across * geometry.tileheight);
    return image;
}

int tilesacross(int width) {
    return width / geometry.tilewidth;
}

int tilesdown(int height) {
    return height / geometry.tileheight;
}

// Pixels right of or below the last whole tile are left out. The picture's palette is not looked
// at: the indices are stored as they are.
void cuttiles(const indexedimage& image, int first) {
    const int across = tilesacross(image.width);
    const int down = tilesdown(image.height);
    for (int k = 0; k < across * down; ++k) {
        std::uint8_t* pixels = document.tileset[first + k];
        const int x = k % across * geometry.tilewidth;
        const int y = k / across * geometry.tileheight;
        for (int ty = 0; ty < geometry.tileheight; ++ty) {
            std::memcpy(pixels + ty * geometry.tilewidth, image.row(y + ty) + x,
                        static_cast<std::size_t>(geometry.tilewidth));
        }
    }
}
