#include "shell/screens.h"

#include "hueeditor/screen.h"
#include "mapeditor/overview.h"
#include "mapeditor/screen.h"
#include "pcx/screen.h"
#include "tileeditor/screen.h"
#include "ui/screen.h"

void registerscreens() {
    registerscreen(SCREEN_TILEEDITOR, &tileeditorscreen);
    registerscreen(SCREEN_MAPEDITOR, &mapeditorscreen);
    registerscreen(SCREEN_OVERVIEW, &overviewscreen);
    registerscreen(SCREEN_HUEEDITOR, &hueeditorscreen);
    registerscreen(SCREEN_PCXIMAGE, &pcximagescreen);
    registerscreen(SCREEN_PCXTILES, &pcxtilesscreen);
}
