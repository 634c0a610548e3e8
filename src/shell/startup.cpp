/*
 * Brings up video, input, objects, document memory and the message area in that order, loads the
 * file behind a title box, then registers the screens and installs the hooks. When startup returns
 * nonzero, runprogram calls neither runeditor nor shutdownprogram, so the failure paths after
 * video is up must give input and display back themselves. The steps share their state through
 * document, display, shell and ui.
 */
#include "shell/startup.h"

#include "base/version.h"
#include "display/colours.h"
#include "display/names.h"
#include "display/video.h"
#include "document/colourtransfer.h"
#include "document/datafile.h"
#include "document/document.h"
#include "document/history.h"
#include "document/rescue.h"
#include "document/savedcopy.h"
#include "document/tileimages.h"
#include "document/undoredo.h"
#include "input/input.h"
#include "input/pointer.h"
#include "mapeditor/state.h"
#include "platform/bridge/host.h"
#include "platform/keyboard/keyboard.h"
#include "shell/autorescue.h"
#include "shell/commandline.h"
#include "shell/screens.h"
#include "shell/texts.h"
#include "shell/title.h"
#include "tileeditor/menus.h"
#include "tileeditor/state.h"
#include "ui/help.h"
#include "ui/mainloop.h"
#include "ui/message.h"
#include "ui/modal.h"
#include "ui/object.h"
#include "ui/popup.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The title box: the product name's letters carry bit 7.
constexpr char TITLETEXT[] = "     \xCD\xCF\xD3\xC1\xD2\xC9\xD8\n"
                             "Tile and Map Editor\n"
                             "   Version  " MOSARIX_VERSION "\n"
                             "\n"
                             "Free to use, copy and share.\n"
                             "Press a key or click to begin.";

char notfoundmessage[48];

// Input and display are given back before the text is printed, so that it appears on the restored
// terminal. The 99 becomes the exit status.
int outofmemory(const char* text) {
    stopinput();
    restorevideo();
    std::fputs(text, stderr);
    return 99;
}

int screenfault(const screen& refused) {
    stopinput();
    restorevideo();
    // A null name must not reach the %s of the other message.
    if (refused.name == nullptr)
        std::fputs(NOSCREENNAMETEXT, stderr);
    else
        std::fprintf(stderr, SCREENNAMETAKENTEXT, refused.name);
    return SCREENFAULTSTATUS;
}

// The work a killed or crashed run left in its rescue copy: the user is told
// where it is before anything else.
void reportnewerrescue(const char* name) {
    static char text[64];
    const std::string copy = newerrescue(name);
    if (copy.empty()) return;
    // The format takes at most 19 bytes of the name after 19 of its own, so the line is 38 long at
    // most and fits the 64.
    std::snprintf(text, sizeof text, NEWERRESCUETEXT,
                  namecells(std::filesystem::path(copy).filename().string()).c_str());
    reportmessage(text);
}

void discardkeys() {
    while (keyboard::keywaiting())
        keyboard::readchar();
}

} // namespace

int startup(const char* name, int keyboard) {
    host::settitlesource(windowtitle);
    // Input has not been started yet, so this path returns without stopinput or restorevideo.
    if (!initvideo()) {
        std::string reason;
        host::current().displayavailable(reason);
        std::fputs(NOVGATEXT, stderr);
        if (!reason.empty()) std::fprintf(stderr, "%s\n", reason.c_str());
        return 2;
    }

    // The keyboard drives the pointer when asked for, and also when the mouse cannot be started.
    if (keyboard)
        startinput(INPUT_KEYBOARD);
    else if (!startinput(INPUT_MOUSE))
        startinput(INPUT_KEYBOARD);

    initobjects();
    setdrawpage(display.showpage);

    readpalette();
    savehues();

    if (!allocdocument() || !alloctileeditor()) return outofmemory(OUTOFMEMORYTEXT);
    buildtileimages();
    if (!allocmap() || !allocmapbuffer()) return outofmemory(MAPMEMORYTEXT);

    if (!initmessagearea()) return outofmemory(OUTOFMEMORYTEXT);

    scopedpopup titlebox;
    hidepointer();
    popupbox(&titlebox.p, -1, -1, COLOUR_YELLOW, COLOUR_BLUE, COLOUR_GREEN, TITLETEXT);
    showpointer();

    document.tilesoption = 1;
    document.mapoption = 1;
    document.coloursoption = 1;
    if (shell.startuprefusal[0] != '\0') {
        // The command line's name was refused: an empty document, the reason
        // shown, and no name to save to until the user gives one.
        reportmessage(shell.startuprefusal);
    } else if (loadfile(name) == -1) {
        // Only -1 brings this message, and start-up goes on after it.
        std::snprintf(notfoundmessage, sizeof notfoundmessage, NOTFOUNDTEXT,
                      namecells(name).c_str());
        reportmessage(notfoundmessage);
    }
    // A refused name was never taken, so no rescue copy is looked for under it.
    if (shell.startuprefusal[0] == '\0') reportnewerrescue(name);
    holdmessage();

    // These follow the load, so that loading itself neither counts as an unsaved change nor leaves
    // a step to undo.
    document.modified = 0;
    clearhistory();
    keepsavedcopy();
    document.curtile = 1;
    tileeditor.zoommode = 0;
    ui.curscreen = 0; // the tile editor

    waitpress();
    waitrelease();

    closepopup(&titlebox.p);

    // Registration comes before createscreens; the first screen refused ends start-up.
    if (const screen* refused = registerscreens()) return screenfault(*refused);
    if (!createscreens()) return outofmemory(OUTOFMEMORYTEXT);
    setclosehandler(quitcommand);
    setopenhandler(takefile);

    setsharedkeys(historykey);
    setidlehook(helphook);
    // Hooked only now, so the polls made while the title box is up start no background copy.
    setpollhook(autorescuepass);
    return 0;
}

void runeditor() {
    enterscreen("tile editor");
    pollinput();
    // A key typed right after the one that closed the title box is the
    // editor's: the main loop's first poll reads it again.
    keepkey();
    waitrelease();
    showpointer();
    mainloop();
}

// The rescue copy is settled first, while input and display are still up. Waiting keys are dropped
// on both sides of the return to text mode, so that late ones go too.
void shutdownprogram() {
    endautorescue();
    discardkeys();
    stopinput();
    restorevideo();
    discardkeys();
    std::fputs(BANNERTEXT, stdout);
}
