/*
 * Sets the quit flag and the default handler in the shared ui record, and supplies simple handlers
 * that use up the pending key.
 */
#include "ui/loopstate.h"

#include "input/input.h"
#include "input/keys.h"
#include "input/state.h"
#include "ui/state.h"

void quitmainloop() {
    ui.quitflag = 1;
}

void defaulthandler(int) {
    if (input.eventkey == KEY_ESC) quitmainloop();
    clearkey();
}

void clearkeyhandler(int flags) {
    if (flags != 0) clearkey();
}

int takekey(int flags) {
    if (!(flags & EV_KEY) || input.eventkey == 0) return 0;
    // Copied first, since clearkey discards the pending key.
    const int key = input.eventkey;
    clearkey();
    return key;
}

void setdefaulthandler(defaulthandlerfn fn) {
    ui.currentdefaulthandler = fn != nullptr ? fn : defaulthandler;
}
