#include "hueeditor/screen.h"

#include "base/geometry.h"
#include "display/colours.h"
#include "document/document.h"
#include "hueeditor/composition.h"
#include "hueeditor/helptexts.h"
#include "hueeditor/huemap.h"
#include "hueeditor/regions.h"
#include "hueeditor/state.h"
#include "hueeditor/texts.h"
#include "input/input.h"
#include "input/pointer.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/menu.h"
#include "ui/object.h"
#include "ui/objecttable.h"
#include "ui/screen.h"
#include "ui/screenlinks.h"
#include "ui/state.h"

namespace {

constexpr int PRESSES = EV_LPRESS | EV_RPRESS;
constexpr int HUEMAP_X = 0;
constexpr int HUEMAP_Y = 70;
constexpr int HUESAMPLE_Y = 1;
constexpr int COMPOSITION_X = SCREEN_WIDTH / 2;
constexpr int COMPOSITION_Y = 103;
constexpr int MENU_X = SCREEN_WIDTH - 1; // placed at the right edge
// The Hue Sample covers the Edit Tile: its border on the Edit Tile's left
// grid line, 28 pixels right of the widest cluster.
constexpr int HUESAMPLE_X = CLUSTERAREA_WIDTH + 29;
constexpr int MENU_Y = 0;

// The Cluster is here for reference: enter shows it without making it active.
int shownbyenter() {
    return 0;
}

// The hue the screen starts from: the current colour, or the first one that
// may be changed.
int startinghue() {
    return ui.curcolour() < FIXEDCOLOURS ? FIXEDCOLOURS : ui.curcolour();
}

// Its objects are drawn with the starting hue alone as the selection.
void preparehueeditor() {
    hueeditor.curhue = startinghue();
    hueeditor.endhue = -1;
}

int huemenuselect(menu* m, int item) {
    hueeditorcommand(menuhotkey(m, item));
    return MENU_CLOSE;
}

const menuitems hueitems = {&hueeditor.huemenu, huemenulabels, BARMENU, huemenuselect};

} // namespace

int createhueeditor() {
    // The sample is as large as the Edit Tile is now.
    const int samplewidth = ui.edittile ? ui.edittile->width : 0;
    const int sampleheight = ui.edittile ? ui.edittile->height : 0;

    // clang-format off
    const objectrow table[] = {
        // object, help, x, y,
        //   cols, rows, cell width, cell height, border, grid, events,
        //   drawall, drawcell, handler, enter, leave, in which arrangement
        {&hueeditor.huesample, huesamplehelp, HUESAMPLE_X, HUESAMPLE_Y,
            1, 1, samplewidth, sampleheight, COLOUR_WHITE, -1, 0,
            nullptr, huesampledrawcell, nullptr, nullptr, nullptr, nullptr},
        {&hueeditor.huecomposition, huecompositionhelp, COMPOSITION_X, COMPOSITION_Y,
            3, 1, 32, 64, COLOUR_WHITE, -1, PRESSES,
            nullptr, compositiondrawcell, compositionhandler, nullptr, nullptr, nullptr},
        {&hueeditor.huemap, huemaphelp, HUEMAP_X, HUEMAP_Y,
            HUEMAP_COLS, 16, 7, 6, -1, COLOUR_WHITE, PRESSES,
            nullptr, huemapdrawcell, huemaphandler, nullptr, nullptr, nullptr},
        menurow(huemenuhelp, MENU_X, MENU_Y, 1, 6, hueitems),
    };
    // clang-format on
    if (!buildobjects(hueeditor.hueeditorscreen, table)) return 0;
    // The Cluster is shown here with a text of its own.
    return ui.clusterobject == nullptr ||
           addscreenobject(hueeditor.hueeditorscreen, &ui.clusterobject, shownbyenter,
                           clusterreferencehelp);
}

namespace {

// After an undo or a redo: the bars of the current hue and the Cluster; the
// Hue Map and the sample show their entries' colours by themselves.
void huedocumentchanged(int) {
    if (ui.sizecluster) ui.sizecluster(document.clustercols, document.clusterrows);
    drawobject(hueeditor.huecomposition);
}

} // namespace

void enterhueeditor() {
    enableobject(ui.clusterobject);
    hueeditor.curhue = -1;
    selecthues(startinghue(), -1);
}

void leavehueeditor() {
    if (ui.choosecolour) ui.choosecolour(hueeditor.curhue);
}

screen hueeditorscreenrecord() {
    return {
        .name = "hue editor",
        .curscreenvalue = 3,
        .create = createhueeditor,
        .prepare = preparehueeditor,
        .enter = enterhueeditor,
        .leave = leavehueeditor,
        .defaulthandler = hueeditorkeys,
        .documentchanged = huedocumentchanged,
    };
}
