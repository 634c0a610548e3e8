#include "shell/screens.h"

#include "hueeditor/screen.h"
#include "hueeditor/state.h"
#include "mapeditor/overview.h"
#include "mapeditor/screen.h"
#include "mapeditor/state.h"
#include "pcx/screen.h"
#include "pcx/state.h"
#include "tileeditor/screen.h"
#include "tileeditor/state.h"
#include "ui/screen.h"

// One line a screen, in the order their objects are built at start-up.
void registerscreens() {
    registerscreen(tileeditor.tileeditorscreen);
    registerscreen(mapeditor.mapeditorscreen);
    registerscreen(mapeditor.overviewscreen);
    registerscreen(hueeditor.hueeditorscreen);
    registerscreen(pcx.pcximagescreen);
    registerscreen(pcx.pcxtilesscreen);
}
