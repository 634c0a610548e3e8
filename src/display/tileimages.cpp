/*
 * Stores each tile's picture at a multiple of tilebytes in an image page and paints it from there
 * by latchcopy, which moves four pixels a byte.
 */
#include "display/tileimages.h"

#include "base/geometry.h"
#include "display/blit.h"
#include "display/video.h"

void writetileimage(int t, const std::uint8_t* pixels) {
    const int remembered = display.drawpage;
    setdrawpage(TILEIMAGE_PAGE);
    putlinear(pixels, geometry.tilewidth * geometry.tileheight, 1, t * geometry.tilebytes);
    setdrawpage(remembered);
}

void painttile(int t, int x, int y) {
    latchcopy(t * geometry.tilebytes, TILEIMAGE_SEGMENT, geometry.imagewidth, geometry.tileheight,
              y * ROW_BYTES + x / 4);
}
