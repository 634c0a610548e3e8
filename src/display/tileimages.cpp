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

} // namespace

void buildtileimages() {
    hidepointer();
    const int remembered = drawpage;
    setdrawpage(TILEIMAGE_PAGE);
    for (int t = 0; t < 256; ++t)
        writetileimage(t);
    setdrawpage(remembered);
    showpointer();
}

void updatetileimage(int t) {
    hidepointer();
    const int remembered = drawpage;
    setdrawpage(TILEIMAGE_PAGE);
    writetileimage(t);
    setdrawpage(remembered);
    showpointer();
}

void copytile(int s, int d) {
    if (s != d)
        std::memcpy(tileset[d], tileset[s], static_cast<std::size_t>(tilewidth * tileheight));
    updatetileimage(d);
}

void painttile(int t, int x, int y) {
    latchcopy(t * tilebytes, TILEIMAGE_SEGMENT, imagewidth, tileheight, y * ROW_BYTES + x / 4);
}
