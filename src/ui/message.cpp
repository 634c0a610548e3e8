#include "ui/message.h"
#include "display/colours.h"

#include <cstring>

#include "ui/draw.h"
#include "ui/help.h"
#include "ui/object.h"
#include "ui/texts.h"

namespace {

constexpr int messagecolour = COLOUR_LIGHTGREEN;
constexpr int messageback = COLOUR_BLUE;
constexpr int messagehot = COLOUR_GREEN;
constexpr int areaborder = COLOUR_WHITE;

void drawmessage(const char* text) {
    if (!messagearea) return;
    char cut[MESSAGE_MAXCHARS + 1];
    std::strncpy(cut, text, MESSAGE_MAXCHARS);
    cut[MESSAGE_MAXCHARS] = 0;
    celltext(messagearea, 0, 0, messagecolour, messageback, messagehot, cut);
}

// Whole redraws of the area show the standing prompt.
void messagedrawcell(object* ob, int col, int row) {
    celltext(ob, col, row, messagecolour, messageback, messagehot, standingprompt);
}

void putmessage(const char* text, bool holdable) {
    if (holdable && messagehold && isshown(messagearea)) return;
    if (text && *text) {
        messagetext = text;
        messageshowing = 1;
    } else {
        messagetext = standingprompt;
        messageshowing = 0;
    }
    drawmessage(messagetext);
}

} // namespace

void initmessagearea() {
    messagehold = 0;
    messageshowing = 0;
    messagetext = standingprompt;
    object* ob = newobject();
    if (!ob) return;
    ob->x = 0;
    ob->y = 200;
    ob->cols = 1;
    ob->rows = 1;
    ob->cellwidth = 312;
    ob->cellheight = 10;
    ob->border = areaborder;
    ob->drawcell = messagedrawcell;
    messagearea = ob;
    helpobjects[HT_MESSAGEAREA] = ob;
    addobject(ob);
    enableobject(ob);
}

void showmessage(const char* text) {
    putmessage(text, true);
}

void reportmessage(const char* text) {
    putmessage(text, false);
}

void holdmessage() {
    messagehold = 1;
}

void releasemessage() {
    messagehold = 0;
}
