/*
 * Shows the decoded picture and turns a press and drag on it into a selection of whole tiles, left
 * in pcx before switching to the tiles screen.
 */
#include "pcx/picture.h"

#include "base/geometry.h"
#include "display/colours.h"
#include "display/primitives.h"
#include "display/video.h"
#include "input/input.h"
#include "pcx/importpcx.h"
#include "pcx/state.h"
#include "ui/dragbox.h"
#include "ui/screen.h"

#include <algorithm>

void drawextentlines(int colour) {
    const int width = pcx.pcxheader.width;
    const int height = pcx.pcxheader.height;
    // Column width is the first one past the picture, so a picture as wide as the screen gets no
    // line.
    if (width < SCREEN_WIDTH) drawvline(width, 0, std::min(height, SCREEN_HEIGHT - 1), colour);
    if (height < SCREEN_HEIGHT) drawhline(height, 0, std::min(width, SCREEN_WIDTH - 1), colour);
}

// The picture itself is on page 1 already and is not drawn again.
void pcximagedrawall(object*) {
    setshowpage(PCX_PAGE, 1);
    setdrawpage(PCX_PAGE);
    drawextentlines(COLOUR_WHITE);
}

int pcximagehandler(object*, int flags, int px, int py) {
    if (!(flags & (EV_LPRESS | EV_RPRESS))) return 0;
    pcx.pcxleft = px;
    pcx.pcxtop = py;
    int cx = px;
    int cy = py;
    dragframe(cx, cy, px + geometry.tilewidth - 1, pcx.pcxheader.width - 1,
              py + geometry.tileheight - 1, pcx.pcxheader.height - 1, geometry.tilewidth,
              geometry.tileheight, COLOUR_WHITE, nullptr);
    // Both corners are inclusive, hence the + 1: with 16-pixel tiles, px 10 and cx 41 give 32 / 16
    // = 2 columns.
    pcx.pcxcols = (cx - px + 1) / geometry.tilewidth;
    pcx.pcxrows = (cy - py + 1) / geometry.tileheight;
    switchscreen("pcx tiles");
    return 1;
}
