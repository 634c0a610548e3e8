#include "mapeditor/screen.h"

#include "base/geometry.h"
#include "display/colours.h"
#include "document/document.h"
#include "input/input.h"
#include "input/pointer.h"
#include "mapeditor/helptexts.h"
#include "mapeditor/mapview.h"
#include "mapeditor/scrolling.h"
#include "mapeditor/state.h"
#include "mapeditor/texts.h"
#include "ui/dragbox.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/menu.h"
#include "ui/object.h"
#include "ui/objecttable.h"
#include "ui/screen.h"
#include "ui/screenlinks.h"
#include "ui/state.h"

#include <algorithm>

namespace {

constexpr int MAPMENU_Y = 177;

int mapmenuselect(menu* m, int item) {
    const int key = menuhotkey(m, item);
    mapeditorcommand(key);
    // The World item also takes the view home, after the overview is drawn.
    if (key == 'w') maphome();
    return MENU_CLOSE;
}

const menuitems mapitems = {&mapeditor.mapmenu, mapmenulabels, BARMENU, mapmenuselect};

void initboxes() {
    initdragbox(&mapeditor.mapdrag, mapeditor.mapobject, mapeditor.bufcols, mapeditor.bufrows,
                DB_HIDEPOINTER, 1, COLOUR_WHITE);
    if (mapeditor.overviewobject == nullptr) return;
    initdragbox(&mapeditor.overviewdrag, mapeditor.overviewobject, geometry.mapviewcols,
                geometry.mapviewrows, DB_POINTER, 0, COLOUR_WHITE);
    setdragboxhot(&mapeditor.overviewdrag, geometry.mapviewcols / 2, geometry.mapviewrows / 2);
}

// The cluster's cells into the buffer, which takes the cluster's size.
void clustertobuffer() {
    if (document.clustercols <= 0 || document.clusterrows <= 0) return;
    mapeditor.bufcols = document.clustercols;
    mapeditor.bufrows = document.clusterrows;
    for (int j = 0; j < mapeditor.bufrows; ++j)
        for (int i = 0; i < mapeditor.bufcols; ++i)
            mapeditor.mapbuffer[j * mapeditor.bufcols + i] =
                static_cast<std::uint8_t>(document.cluster[i][j]);
}

} // namespace

int createmapeditor() {
    // clang-format off
    const objectrow table[] = {
        menurow(mapmenuhelp, 0, MAPMENU_Y, 4, 1, mapitems),
        // object, help, x, y,
        //   cols, rows, cell width, cell height, border, grid, events,
        //   drawall, drawcell, handler, enter, leave, in which arrangement
        {&mapeditor.mapobject, maphelp, 0, 0,
            geometry.mapviewcols, geometry.mapviewrows, geometry.tilewidth, geometry.tileheight, -1, -1, EV_MOVE | EV_LPRESS | EV_RPRESS,
            mapdrawall, mapdrawcell, maphandler, mapenter, mapleave, nullptr},
    };
    // clang-format on
    if (!buildobjects(mapeditor.mapeditorscreen, table)) return 0;
    initdragbox(&mapeditor.mapdrag, mapeditor.mapobject, 1, 1, DB_HIDEPOINTER, 1, COLOUR_WHITE);
    return 1;
}

void entermapeditor() {
    // From the tile editor, or the PCX screens entered from it.
    if (lasteditorscreen() == findscreen("tile editor")) clustertobuffer();
    initboxes();
    showtopleft();
}

void leavemapeditor() {
    requestidlepasses(false);
    buffertocluster();
}

void buffertocluster() {
    const int columns = std::clamp(std::min(mapeditor.bufcols, geometry.clustermaxcols), 1,
                                   geometry.clustermaxcols);
    const int rows = std::clamp(std::min(mapeditor.bufrows, geometry.clustermaxrows), 1,
                                geometry.clustermaxrows);
    // The Cluster object takes the new size too (hidden now, it draws nothing).
    if (ui.sizecluster) ui.sizecluster(columns, rows);
    document.clustercols = columns;
    document.clusterrows = rows;
    for (int i = 0; i < document.clustercols; ++i)
        for (int j = 0; j < document.clusterrows; ++j)
            document.cluster[i][j] = mapeditor.mapbuffer[j * mapeditor.bufcols + i];
}

void maphome() {
    mapeditor.mapx = 0;
    mapeditor.mapy = 0;
    redrawmapview();
}

screen mapeditorscreenrecord() {
    return {
        .name = "map editor",
        .curscreenvalue = 1,
        .create = createmapeditor,
        .enter = entermapeditor,
        .leave = leavemapeditor,
        .defaulthandler = mapeditorkeys,
    };
}
