#include "display/tileimages.h"

#include <cstring>

#include "display/blit.h"
#include "display/video.h"
#include "document/document.h"
#include "input/pointer.h"
#include "shell/geometry.h"

namespace {

void writetileimage(int t) {
    putlinear(tileset[t], tilewidth * tileheight, 1, t * tilebytes);
}

// Runs write with the tile image page as the draw target and the pointer hidden.
template <typename Write> void ontileimagepage(Write write) {
    hidepointer();
    const int remembered = drawpage;
    setdrawpage(TILEIMAGE_PAGE);
    write();
    setdrawpage(remembered);
    showpointer();
}

} // namespace

void buildtileimages() {
    ontileimagepage([] {
        for (int t = 0; t < 256; ++t)
            writetileimage(t);
    });
}

void updatetileimage(int t) {
    ontileimagepage([t] { writetileimage(t); });
}

void copytile(int s, int d) {
    if (s != d)
        std::memcpy(tileset[d], tileset[s], static_cast<std::size_t>(tilewidth * tileheight));
    updatetileimage(d);
}

void painttile(int t, int x, int y) {
    latchcopy(t * tilebytes, TILEIMAGE_SEGMENT, imagewidth, tileheight, y * ROW_BYTES + x / 4);
}
