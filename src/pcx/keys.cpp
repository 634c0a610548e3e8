#include "document/colourtransfer.h"
#include "input/input.h"
#include "pcx/screen.h"
#include "ui/screen.h"

namespace {

// Back to the editor screen that was up when the picture was imported.
void switchback() {
    const screen* back = lasteditorscreen();
    switchscreen(back != nullptr ? back->name : "tile editor");
}

} // namespace

void pcxkeys(int flags) {
    if (const int key = takekey(flags)) {
        switch (key) {
        case 'h':
            switchscreen("hue editor");
            break;
        case 'p':
            switchscreen("map editor");
            break;
        case 'u':
            swaphues();
            break;
        default:
            switchback();
            break;
        }
        return;
    }
    // A press beside or below the picture, or below the tiles page.
    if (flags & (EV_LPRESS | EV_RPRESS)) {
        eventflags = 0;
        switchback();
    }
}
