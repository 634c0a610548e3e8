#include "benchdisplay.h"
#include "display/video.h"
#include "input/input.h"
#include "tileeditor/menus.h"
#include "tileeditor/menutexts.h"
#include "tileeditor/state.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/menu.h"
#include "ui/object.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The tile editor's own Main Menu labels.
const char* const mainlabels[] = {filelabel,    undolabel,  morelabel, tileeditor.zoomlabel,
                                  maplabeltext, toolslabel, hueslabel, optnslabel};

int noselect(menu*, int) {
    return 0;
}
int declines(object*, int, int, int) {
    return 0;
}

void startui() {
    startbenchdisplay();
    static const bool started = [] {
        initobjects();
        return true;
    }();
    (void)started;
}

// The main menu redrawn: grid, then eight items of centred text.
void BM_DrawMainMenu(benchmark::State& state) {
    startui();
    static menu* m = [] {
        menu* made = newmenu(319, 0, 2, 4, mainlabels, {12, 14, 4, 12}, noselect);
        showobject(made->object);
        return made;
    }();
    for (auto _ : state)
        drawobject(m->object);
}
BENCHMARK(BM_DrawMainMenu);

// A pointer move over a full table where only the last object is under the
// pointer: every slot is tested once per event.
void BM_DispatchThroughFullTable(benchmark::State& state) {
    startui();
    static const bool filled = [] {
        for (int i = 0; i < MAXOBJECTS; ++i) {
            object* ob = newobject();
            ob->x = i == MAXOBJECTS - 1 ? 300 : 0;
            ob->y = 0;
            ob->cols = 1;
            ob->rows = 1;
            ob->cellwidth = 10;
            ob->cellheight = 10;
            ob->eventmask = EV_MOVE;
            ob->handler = declines;
            addobject(ob);
            showobject(ob);
        }
        return true;
    }();
    (void)filled;
    int y = 0;
    for (auto _ : state) {
        setcurrent(-1);
        benchmark::DoNotOptimize(dispatchevent(EV_MOVE, 305, y));
        y = (y + 1) % 10;
    }
}
BENCHMARK(BM_DispatchThroughFullTable);

// A help-sized box of text.
void BM_TextBox(benchmark::State& state) {
    startui();
    const char* text = "Left button: choose an item.\nRight button: the same.\n"
                       "Keys: the hot letter of an item.\nF1 over an object: its help.";
    for (auto _ : state)
        textbox(text, 14, 1, 2, 20, 60);
}
BENCHMARK(BM_TextBox);

} // namespace
