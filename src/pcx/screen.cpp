#include "pcx/screen.h"

#include "base/geometry.h"
#include "display/colours.h"
#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "pcx/helptexts.h"
#include "pcx/importpcx.h"
#include "pcx/picture.h"
#include "pcx/pictureimport.h"
#include "pcx/state.h"
#include "pcx/tilespage.h"
#include "ui/dragbox.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/objecttable.h"
#include "ui/screenlinks.h"
#include "ui/state.h"

namespace {

constexpr int PRESSES = EV_LPRESS | EV_RPRESS;
constexpr int INTERFACEPAGE = 0;

// Going from the picture to the tiles page or back, as against leaving both.
bool stayingonpcxscreens() {
    const screen* next = nextscreen();
    return next == &pcx.pcximagescreen || next == &pcx.pcxtilesscreen;
}

// Both pages back to the interface page.
void showinterfacepage() {
    setdrawpage(INTERFACEPAGE);
    setshowpage(INTERFACEPAGE, 1);
}

// On to the tiles page: the picture stays on page 1 for the way back.
void leavepcximage() {
    if (stayingonpcxscreens())
        showinterfacepage();
    else
        leavepcxscreens();
}

void leavepcxtiles() {
    if (!stayingonpcxscreens()) leavepcxscreens();
}

// The tiles page is drawn on the interface page.
void preparepcxtiles() {
    showinterfacepage();
}

} // namespace

int createpcximage() {
    // clang-format off
    const objectrow table[] = {
        // object, help, x, y,
        //   cols, rows, cell width, cell height, border, grid, events,
        //   drawall, drawcell, handler, enter, leave, in which arrangement
        {&pcx.pcximageobject, pcximagehelp, 0, 0,
            1, 1, SCREEN_WIDTH, SCREEN_HEIGHT, -1, -1, PRESSES,
            pcximagedrawall, nullptr, pcximagehandler, nullptr, nullptr, nullptr},
    };
    // clang-format on
    if (!buildobjects(pcx.pcximagescreen, table)) return 0;
    ui.importpicture = importanypicture;
    return 1;
}

int createpcxtiles() {
    // clang-format off
    const objectrow table[] = {
        {&pcx.pcxtilesobject, pcxtileshelp, 0, 0,
            SCREEN_WIDTH / geometry.tilewidth, PCXTILES_ROWS, geometry.tilewidth, geometry.tileheight, -1, COLOUR_DARKGREY, EV_MOVE | PRESSES,
            nullptr, pcxtilesdrawcell, pcxtileshandler, pcxtilesenter, pcxtilesleave, nullptr},
    };
    // clang-format on
    if (!buildobjects(pcx.pcxtilesscreen, table)) return 0;
    initdragbox(&pcx.pcxdrag, pcx.pcxtilesobject, 1, 1, DB_HIDEPOINTER, 1, COLOUR_WHITE);
    return 1;
}

void enterpcxscreens() {
    hideobject(ui.messagearea);
    // The cell is the picture: screen pixel (x, y) is picture pixel (x, y).
    pcx.pcximageobject->cellwidth = pcx.pcxheader.width;
    pcx.pcximageobject->cellheight = pcx.pcxheader.height;
    layoutobject(pcx.pcximageobject);
    setshowpage(PCX_PAGE, 1);
    setdrawpage(PCX_PAGE);
}

void leavepcxscreens() {
    hideobject(pcx.pcximageobject);
    showinterfacepage();
    hideobject(pcx.pcxtilesobject);
    enableobject(ui.messagearea);
}

void enterpcxtiles() {
    setdragboxsize(&pcx.pcxdrag, pcx.pcxcols, pcx.pcxrows);
}

screen pcximagescreenrecord() {
    return {
        .name = "pcx image",
        .curscreenvalue = NOCURSCREEN,
        .create = createpcximage,
        .prepare = enterpcxscreens,
        .leave = leavepcximage,
        .defaulthandler = pcxkeys,
    };
}
screen pcxtilesscreenrecord() {
    return {
        .name = "pcx tiles",
        .curscreenvalue = NOCURSCREEN,
        .create = createpcxtiles,
        .prepare = preparepcxtiles,
        .enter = enterpcxtiles,
        .leave = leavepcxtiles,
        .defaulthandler = pcxkeys,
    };
}
