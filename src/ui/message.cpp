#include "ui/message.h"

#include "base/screensize.h"
#include "display/colours.h"
#include "platform/bridge/host.h"
#include "ui/draw.h"
#include "ui/object.h"
#include "ui/objecttable.h"
#include "ui/state.h"
#include "ui/texts.h"

#include <cstring>

namespace {

constexpr int messagecolour = COLOUR_LIGHTGREEN;
constexpr int messageback = COLOUR_BLUE;
constexpr int messagehot = COLOUR_GREEN;
constexpr int areaborder = COLOUR_WHITE;

void drawmessage(const char* text) {
    if (!ui.messagearea) return;
    char cut[MESSAGE_MAXCHARS + 1];
    std::strncpy(cut, text, MESSAGE_MAXCHARS);
    cut[MESSAGE_MAXCHARS] = 0;
    celltext(ui.messagearea, 0, 0, messagecolour, messageback, messagehot, cut);
}

// Whole redraws of the area show the standing prompt.
void messagedrawcell(object* ob, int col, int row) {
    celltext(ob, col, row, messagecolour, messageback, messagehot, standingprompt);
}

void putmessage(const char* text, bool holdable) {
    if (holdable && ui.messagehold && isshown(ui.messagearea)) return;
    if (text && *text) {
        ui.messagetext = text;
        ui.messageshowing = 1;
    } else {
        ui.messagetext = standingprompt;
        ui.messageshowing = 0;
    }
    drawmessage(ui.messagetext);
    host::setmessagetext(ui.messagetext);
}

} // namespace

int initmessagearea() {
    ui.messagehold = 0;
    ui.messageshowing = 0;
    ui.messagetext = standingprompt;
    // Placed below the screen's last row, layout keeps it and its border on
    // the screen: the bottom line.
    // clang-format off
    const objectrow row = {
        // object, help, x, y,
        //   cols, rows, cell width, cell height, border, grid, events,
        //   drawall, drawcell, handler, enter, leave, in which arrangement
        &ui.messagearea, messageareahelp, 0, SCREEN_HEIGHT,
            1, 1, MESSAGEAREA_WIDTH, MESSAGEAREA_HEIGHT, areaborder, -1, 0,
            nullptr, messagedrawcell, nullptr, nullptr, nullptr, nullptr};
    // clang-format on
    if (buildobject(row) == nullptr) return 0;
    enableobject(ui.messagearea);
    return 1;
}

void showmessage(const char* text) {
    putmessage(text, true);
}

void reportmessage(const char* text) {
    putmessage(text, false);
}

void holdmessage() {
    ui.messagehold = 1;
}

void releasemessage() {
    ui.messagehold = 0;
}
