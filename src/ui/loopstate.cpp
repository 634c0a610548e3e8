#include "ui/loopstate.h"

#include "input/input.h"
#include "input/keys.h"
#include "ui/state.h"

void quitmainloop() {
    ui.quitflag = 1;
}

void defaulthandler(int) {
    if (eventkey == KEY_ESC) quitmainloop();
    clearkey();
}

void clearkeyhandler(int flags) {
    if (flags != 0) clearkey();
}

int takekey(int flags) {
    if (!(flags & EV_KEY) || eventkey == 0) return 0;
    const int key = eventkey;
    clearkey();
    return key;
}

void setdefaulthandler(defaulthandlerfn fn) {
    ui.currentdefaulthandler = fn != nullptr ? fn : defaulthandler;
}
