/*
 * Stores tile pictures in the image page with putlinear and paints them from there with latchcopy;
 * both find tile t at t * tilebytes.
 */
#include "display/tileimages.h"

#include "base/geometry.h"
#include "display/blit.h"
#include "display/video.h"

void writetileimage(int t, const std::uint8_t* pixels) {
    const int remembered = drawpage;
    setdrawpage(TILEIMAGE_PAGE);
    putlinear(pixels, tilewidth * tileheight, 1, t * tilebytes);
    setdrawpage(remembered);
}

void painttile(int t, int x, int y) {
    latchcopy(t * tilebytes, TILEIMAGE_SEGMENT, imagewidth, tileheight, y * ROW_BYTES + x / 4);
}
