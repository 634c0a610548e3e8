/*
 * Allocates, resets and bounds the map editor's one shared record.
 */
#include "mapeditor/state.h"

#include "base/geometry.h"
#include "document/document.h"

#include <algorithm>
#include <new>

int allocmapbuffer() {
    mapeditor.mapbuffer =
        new (std::nothrow) std::uint8_t[geometry.mapviewcols * geometry.mapviewrows]();
    if (mapeditor.mapbuffer == nullptr) return 0;
    mapeditor.bufcols = 1;
    mapeditor.bufrows = 1;
    mapeditor.mapbuffer[0] = 1;
    return 1;
}

void resetmapeditor() {
    delete[] mapeditor.mapbuffer;
    // The fresh record's mapbuffer is null, so a second reset frees nothing twice.
    mapeditor = mapeditorstate{};
}

void clampmaporigin() {
    // The outer max wins: 20 map columns under a 30-column view give -10, so 0.
    mapeditor.mapx = std::max(0, std::min(mapeditor.mapx, document.mapcols - geometry.mapviewcols));
    mapeditor.mapy = std::max(0, std::min(mapeditor.mapy, document.maprows - geometry.mapviewrows));
}
