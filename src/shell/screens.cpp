#include "shell/screens.h"

#include "tileeditor/screen.h"
#include "ui/screen.h"

void registerscreens() {
    registerscreen(SCREEN_TILEEDITOR, &tileeditorscreen);
}
