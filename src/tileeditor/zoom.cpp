/*
 * Switches between the normal view and the zoomed one by exchanging the panels that are shown and
 * enabled. The current object is cleared first, and synccurrent runs last, when the new panels are
 * in place. In both directions the outgoing panels are hidden before the incoming ones appear, as
 * they take each other's place.
 */
#include "tileeditor/zoom.h"

#include "tileeditor/layout.h"
#include "tileeditor/menustate.h"
#include "tileeditor/state.h"
#include "tileeditor/texts.h"
#include "ui/draw.h"
#include "ui/menu.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/state.h"

void togglezoom() {
    setcurrent(-1);
    const char* message = nullptr;
    if (tileeditor.zoommode) {
        tileeditor.zoommode = 0;
        deactivateobject(tileeditor.zoomedcluster);
        hideobject(tileeditor.zoomedcluster);
        moveobject(tileeditor.drawmodebox, DRAWMODE_X, ui.edittile->height + 3);
        enableobject(tileeditor.tileselection);
        showobject(tileeditor.tileselection);
        showobject(ui.edittile);
        showobject(tileeditor.clustersizer);
        tileeditor.zoomlabel[0] = TOGGLE_OFF;
        message = leavingzoomtext;
    } else {
        // Set before the Zoomed Cluster is shown, because its cell drawing returns at once while
        // this is 0.
        tileeditor.zoommode = 1;
        deactivateobject(tileeditor.tileselection);
        hideobject(tileeditor.tileselection);
        hideobject(ui.edittile);
        moveobject(tileeditor.drawmodebox, DRAWMODE_ZOOM_X, DRAWMODE_ZOOM_Y);
        enableobject(tileeditor.zoomedcluster);
        showobject(tileeditor.zoomedcluster);
        tileeditor.zoomlabel[0] = TOGGLE_ON;
        message = zoommodetext;
    }
    if (tileeditor.mainmenu) redrawcell(tileeditor.mainmenu->object, 1, 1);
    showmessage(message);
    synccurrent();
}
