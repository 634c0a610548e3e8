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

const screen* registerscreens() {
    // One line a screen, in the order their objects are built at start-up.
    screen* const screens[] = {
        &tileeditor.tileeditorscreen, &mapeditor.mapeditorscreen, &mapeditor.overviewscreen,
        &hueeditor.hueeditorscreen,   &pcx.pcximagescreen,        &pcx.pcxtilesscreen,
    };
    for (screen* s : screens)
        if (!registerscreen(*s)) return s;
    return nullptr;
}
