/*
 * Opens a help box when the hook finds F1 pressed, and blocks until the box is closed. The help
 * mode chooses the text: that of the current object, or a fixed one for a dialog. The box polls
 * input itself, which can run the hook again, so a guard in the shared ui record stops a second
 * box.
 */
#include "ui/help.h"

#include "display/colours.h"
#include "input/input.h"
#include "input/keys.h"
#include "input/pointer.h"
#include "input/state.h"
#include "ui/mainloop.h"
#include "ui/message.h"
#include "ui/modal.h"
#include "ui/object.h"
#include "ui/popup.h"
#include "ui/screen.h"
#include "ui/state.h"
#include "ui/texts.h"

namespace {

constexpr int helpfg = COLOUR_YELLOW;
constexpr int helpbg = COLOUR_BLUE;
constexpr int helphot = COLOUR_GREEN;

// Waits for a press or a key that closes the box, and for the release after it.
void waitclose() {
    // Buttons held on entry are let go first, so that only a fresh press closes the box.
    while (input.buttons)
        pollinput();
    do
        pollinput();
    while (!(input.eventflags & (EV_LPRESS | EV_RPRESS)) && input.eventkey == 0);
    clearkey();
    while (input.buttons)
        pollinput();
}

} // namespace

const char* helptext(const object* ob) {
    if (!isregistered(ob)) return helpnoobject;
    const char* text = screenhelp(currentscreen(), ob);
    return text != nullptr ? text : helpunknown;
}

const char* dialoghelp(int mode) {
    if (mode == HELP_CONFIRM) return helpconfirm;
    if (mode == HELP_GETSTRING) return helpgetstring;
    return nullptr;
}

void showhelp() {
    const char* text = ui.helpmode == HELP_OBJECT || ui.helpmode == HELP_POPUPMENU
                           ? helptext(ui.currentobject)
                           : dialoghelp(ui.helpmode);
    if (!text) return;
    // Read before the hint below replaces it.
    const char* kepttext = ui.messagetext;
    const int keptshowing = ui.messageshowing;

    hidepointer();
    scopedpopup box;
    popupbox(&box.p, -1, -1, helpfg, helpbg, helphot, text);
    showmessage(helpclosehint);
    waitclose();
    closepopup(&box.p);
    showmessage(keptshowing ? kepttext : nullptr);
    showpointer();
}

void helphook(int flags) {
    if ((flags & (EV_LPRESS | EV_RPRESS | EV_KEY)) && ui.messageshowing) showmessage(nullptr);
    if (ui.helpguard || input.buttons != 0 || input.eventkey != KEY_F1) return;
    ui.helpguard = 1;
    input.eventflags &= ~EV_KEY;
    input.eventkey = 0;
    // Polling inside showhelp overwrites the event flags, so those of the interrupted poll, less
    // the key, are kept and put back.
    const int kept = input.eventflags;
    showhelp();
    input.eventflags = kept;
    input.eventkey = 0;
    ui.helpguard = 0;
}
