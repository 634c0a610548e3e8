/*
 * Rewrites tile images from the tileset's pixels, with the pointer hidden while they are written.
 */
#include "document/tileimages.h"

#include "base/geometry.h"
#include "display/tileimages.h"
#include "document/document.h"
#include "input/pointer.h"

#include <cstring>

void buildtileimages() {
    hidepointer();
    for (int t = 0; t < 256; ++t)
        writetileimage(t, document.tileset[t]);
    showpointer();
}

void updatetileimage(int t) {
    hidepointer();
    writetileimage(t, document.tileset[t]);
    showpointer();
}

void copytile(int s, int d) {
    // memcpy must not be given overlapping ranges, so a tile copied onto itself only has its image
    // rewritten.
    if (s != d)
        std::memcpy(document.tileset[d], document.tileset[s],
                    static_cast<std::size_t>(geometry.tilewidth * geometry.tileheight));
    updatetileimage(d);
}
