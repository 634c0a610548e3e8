/*
 * Switches the editor between its normal view and the Zoomed Cluster. The old view's objects are
 * hidden before the new one's are shown, and the draw mode box moves to suit. zoommode changes
 * first, because the Zoomed Cluster's cells draw nothing while it is 0.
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

void togglezoom() {
    setcurrent(-1);
    const char* message = nullptr;
    if (zoommode) {
        zoommode = 0;
        deactivateobject(zoomedcluster);
        hideobject(zoomedcluster);
        moveobject(drawmodebox, DRAWMODE_X, edittile->height + 3);
        enableobject(tileselection);
        showobject(tileselection);
        showobject(edittile);
        showobject(clustersizer);
        zoomlabel[0] = TOGGLE_OFF;
        message = leavingzoomtext;
    } else {
        zoommode = 1;
        deactivateobject(tileselection);
        hideobject(tileselection);
        hideobject(edittile);
        moveobject(drawmodebox, DRAWMODE_ZOOM_X, DRAWMODE_ZOOM_Y);
        enableobject(zoomedcluster);
        showobject(zoomedcluster);
        zoomlabel[0] = TOGGLE_ON;
        message = zoommodetext;
    }
    // mainmenu can be null; then only the stored label changes, with no cell to redraw.
    if (mainmenu) redrawcell(mainmenu->object, 1, 1);
    showmessage(message);
    synccurrent();
}
