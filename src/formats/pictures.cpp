#include "formats/pictures.h"

#include "document/document.h"
#include "formats/colours.h"

#include <algorithm>
#include <cstring>

namespace {

indexedimage blankimage(int width, int height) {
    indexedimage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    image.palette = colourmappalette();
    return image;
}

// Copies tile n into the image with its top left at (x, y).
void placetile(indexedimage& image, int n, int x, int y) {
    const std::uint8_t* pixels = document.tileset[n];
    for (int ty = 0; ty < tileheight; ++ty) {
        std::memcpy(image.row(y + ty) + x, pixels + ty * tilewidth,
                    static_cast<std::size_t>(tilewidth));
    }
}

} // namespace

indexedimage rendermap() {
    indexedimage image = blankimage(document.mapcols * tilewidth, document.maprows * tileheight);
    for (int r = 0; r < document.maprows; ++r)
        for (int c = 0; c < document.mapcols; ++c)
            placetile(image, document.mapblock[r * document.mapcols + c], c * tilewidth,
                      r * tileheight);
    return image;
}

indexedimage tilesheet(int count, int columns) {
    const int across = std::min(columns, count);
    const int down = (count + across - 1) / across;
    indexedimage image = blankimage(across * tilewidth, down * tileheight);
    for (int n = 0; n < count; ++n)
        placetile(image, n, n % across * tilewidth, n / across * tileheight);
    return image;
}

int tilesacross(int width) {
    return width / tilewidth;
}

int tilesdown(int height) {
    return height / tileheight;
}

void cuttiles(const indexedimage& image, int first) {
    const int across = tilesacross(image.width);
    const int down = tilesdown(image.height);
    for (int k = 0; k < across * down; ++k) {
        std::uint8_t* pixels = document.tileset[first + k];
        const int x = k % across * tilewidth;
        const int y = k / across * tileheight;
        for (int ty = 0; ty < tileheight; ++ty) {
            std::memcpy(pixels + ty * tilewidth, image.row(y + ty) + x,
                        static_cast<std::size_t>(tilewidth));
        }
    }
}
