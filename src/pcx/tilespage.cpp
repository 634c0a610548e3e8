#include "pcx/tilespage.h"

#include "base/geometry.h"
#include "display/blit.h"
#include "display/colours.h"
#include "display/primitives.h"
#include "display/tileimages.h"
#include "display/video.h"
#include "document/document.h"
#include "document/history.h"
#include "document/tileimages.h"
#include "input/input.h"
#include "input/pointer.h"
#include "pcx/importpcx.h"
#include "pcx/picture.h"
#include "pcx/state.h"
#include "pcx/texts.h"
#include "ui/dragbox.h"
#include "ui/draw.h"
#include "ui/object.h"
#include "ui/screen.h"

namespace {

constexpr int GRIDCOLOUR = COLOUR_DARKGREY;

// The cell's outline; the right side of the last column would be at x = 320.
void cellframe(int x1, int y1, int x2, int y2) {
    if (x2 < SCREEN_WIDTH) {
        drawframe(x1, y1, x2, y2, GRIDCOLOUR);
        return;
    }
    drawhline(y1, x1, SCREEN_WIDTH - 1, GRIDCOLOUR);
    drawhline(y2, x1, SCREEN_WIDTH - 1, GRIDCOLOUR);
    drawvline(x1, y1, y2, GRIDCOLOUR);
}

// Row by row, the tilewidth x tileheight pixels of page 1 at (x, y) into tile t.
void cuttile(int t, int x, int y) {
    notetile(t);
    for (int k = 0; k < geometry.tileheight; ++k)
        getimage(x, y + k, geometry.tilewidth, 1, document.tileset[t] + k * geometry.tilewidth);
    updatetileimage(t);
}

} // namespace

int pcxtileat(int c, int r) {
    const int strip = c / geometry.selcols;
    return ((strip * PCXTILES_ROWS + r) * geometry.selcols + c % geometry.selcols) & 0xFF;
}

void placepcx(int c0, int r0) {
    const int page = display.drawpage;
    setdrawpage(PCX_PAGE);
    // A selection that reaches past the picture's edge copies no lines.
    drawextentlines(COLOUR_BLACK);
    beginstep(pcxtexts::placestep);
    for (int i = c0; i < c0 + pcx.pcxcols && i < pcx.pcxtilesobject->cols; ++i)
        for (int j = r0; j < r0 + pcx.pcxrows && j < PCXTILES_ROWS; ++j)
            cuttile(pcxtileat(i, j), pcx.pcxleft + (i - c0) * geometry.tilewidth,
                    pcx.pcxtop + (j - r0) * geometry.tileheight);
    endstep();
    document.modified = 1;
    setdrawpage(page);
}

void pcxtilesdrawcell(object* ob, int c, int r) {
    int x = 0;
    int y = 0;
    celltopixel(ob, c, r, x, y);
    painttile(pcxtileat(c, r), x, y);
    cellframe(x, y, x + geometry.tilewidth, y + geometry.tileheight);
}

int pcxtileshandler(object* ob, int flags, int px, int py) {
    hidedragbox(&pcx.pcxdrag);
    if (flags & EV_LPRESS) {
        // Back to the picture; leaving the object hides the box again.
        showdragbox(&pcx.pcxdrag);
        switchscreen("pcx image");
        return 1;
    }
    if (flags & EV_RPRESS) {
        int c = 0;
        int r = 0;
        pixeltocell(ob, px, py, c, r);
        placepcx(c, r);
        drawobject(ob);
    }
    showdragbox(&pcx.pcxdrag);
    return 1;
}

void pcxtilesenter(object*) {
    hidepointer();
    showdragbox(&pcx.pcxdrag);
}

void pcxtilesleave(object*) {
    hidedragbox(&pcx.pcxdrag);
    showpointer();
}
