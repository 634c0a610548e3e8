#include "ui/mainloop.h"

#include "input/input.h"
#include "input/state.h"
#include "ui/object.h"
#include "ui/state.h"

#include <string>

int offerevent(int slot, int flags, int px, int py) {
    if (slot < 0 || slot >= MAXOBJECTS) return OFFER_NOTHERE;
    object* ob = ui.objecttable[slot];
    if (!isshown(ob) || !objectcontains(ob, px, py)) return OFFER_NOTHERE;
    setcurrent(slot);
    if ((ob->flags & OB_ACTIVE) && (flags & ob->eventmask) != 0 && ob->handler != nullptr &&
        ob->handler(ob, flags, px, py) != 0)
        return OFFER_CONSUMED;
    return OFFER_OVER;
}

int dispatchevent(int flags, int px, int py) {
    if (ui.currentindex != -1) {
        int result = offerevent(ui.currentindex, flags, px, py);
        if (result != OFFER_NOTHERE) return result == OFFER_CONSUMED;
    }
    for (int i = 0; i < MAXOBJECTS; ++i) {
        int result = offerevent(i, flags, px, py);
        if (result != OFFER_NOTHERE) return result == OFFER_CONSUMED;
    }
    setcurrent(-1);
    return 0;
}

namespace {

closehandlerfn closehandler = nullptr;
openhandlerfn openhandler = nullptr;
int (*sharedkeys)(int key, int shift) = nullptr;

// A key every screen shares is taken before the screen's handler sees it.
void offersharedkey() {
    if ((input.eventflags & EV_KEY) && input.eventkey != 0 && sharedkeys != nullptr &&
        sharedkeys(input.eventkey, input.eventshift))
        clearkey();
}

// A close request waits for the main loop: dialogs that poll on their own
// leave it pending until they return.
void answerclose() {
    if (closehandler == nullptr || !takecloserequest()) return;
    closehandler();
    // Further requests while the handler asked have had their answer.
    takecloserequest();
}

// Files given from outside wait for the main loop too, one drop a pass.
void answeropen() {
    std::vector<std::string> paths;
    if (openhandler == nullptr || !takeopenrequest(paths)) return;
    openhandler(paths);
}

// What the main loop answers after each pass, on every screen.
void answerrequests() {
    answerclose();
    if (!ui.quitflag) answeropen();
}

} // namespace

void setclosehandler(closehandlerfn fn) {
    closehandler = fn;
}

void setopenhandler(openhandlerfn fn) {
    openhandler = fn;
}

void mainloop() {
    if (!ui.objectsinitialised) return;
    int savedhelpmode = ui.helpmode;
    ui.quitflag = 0;
    while (!ui.quitflag) {
        ui.helpmode = HELP_OBJECT;
        int flags = pollinput();
        if (flags == 0) {
            ui.currentdefaulthandler(0);
            answerrequests();
            continue;
        }
        int consumed = dispatchevent(flags, input.pointerx, input.pointery);
        offersharedkey();
        if (!consumed || (input.eventflags & EV_KEY)) ui.currentdefaulthandler(input.eventflags);
        answerrequests();
    }
    ui.helpmode = savedhelpmode;
}

void setsharedkeys(int (*fn)(int key, int shift)) {
    sharedkeys = fn;
}

void setidlehook(idlehookfn fn) {
    input.idlehook = fn;
}
