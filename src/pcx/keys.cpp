#include "document/colourtransfer.h"
#include "input/input.h"
#include "pcx/screen.h"
#include "ui/screen.h"

namespace {

// curscreen still names the editor that was up when the picture was imported.
screenid screenthatwasup() {
    switch (curscreen) {
    case CS_MAPEDITOR:
        return SCREEN_MAPEDITOR;
    case CS_OVERVIEW:
        return SCREEN_OVERVIEW;
    case CS_HUEEDITOR:
        return SCREEN_HUEEDITOR;
    default:
        return SCREEN_TILEEDITOR;
    }
}

} // namespace

void pcxkeys(int flags) {
    if (const int key = takekey(flags)) {
        switch (key) {
        case 'h':
            switchscreen(SCREEN_HUEEDITOR);
            break;
        case 'p':
            switchscreen(SCREEN_MAPEDITOR);
            break;
        case 'u':
            swaphues();
            break;
        default:
            switchscreen(screenthatwasup());
            break;
        }
        return;
    }
    // A press beside or below the picture, or below the tiles page.
    if (flags & (EV_LPRESS | EV_RPRESS)) {
        eventflags = 0;
        switchscreen(screenthatwasup());
    }
}
