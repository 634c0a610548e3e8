// What the main loop keeps from pass to pass and the object table resets:
// which help text F1 shows, the quit flag and the screen's default handler.
#pragma once

// helpmode, quitflag, currentdefaulthandler and the HELP_ modes are in the
// framework's record.
#include "ui/state.h"

void defaulthandler(int flags);
// The handler installed between screens: swallows keys.
void clearkeyhandler(int flags);
// For a screen's default handler: the key of this pass, taken so that nothing
// else sees it; 0 when the pass brought none.
int takekey(int flags);

// Ends mainloop after the present pass.
void quitmainloop();
// Installs the default handler; nullptr installs defaulthandler.
void setdefaulthandler(defaulthandlerfn fn);
