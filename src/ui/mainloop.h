// Event dispatch and the main loop: poll, offer the event to the current
// object and then to the table in order, and hand what is left to the
// screen's default handler.
#pragma once

using defaulthandlerfn = void (*)(int flags);
using idlehookfn = void (*)(int flags);
using closehandlerfn = void (*)();

// Which help text F1 shows.
inline constexpr int HELP_NONE = 0;   // outside the main loop
inline constexpr int HELP_OBJECT = 1; // main loop: the current object
inline constexpr int HELP_CONFIRM = 2;
inline constexpr int HELP_GETSTRING = 3;
inline constexpr int HELP_DRAG = 4;      // rubber-band drag
inline constexpr int HELP_MENU = 5;      // a menu's handler runs
inline constexpr int HELP_POPUPMENU = 6; // a pop-up menu is open

inline int helpmode = HELP_NONE;
inline int quitflag = 0;

void defaulthandler(int flags);
// The handler installed between screens: swallows keys.
void clearkeyhandler(int flags);
// For a screen's default handler: the key of this pass, taken so that nothing
// else sees it; 0 when the pass brought none.
int takekey(int flags);
inline defaulthandlerfn currentdefaulthandler = defaulthandler;

// Results of offerevent.
inline constexpr int OFFER_NOTHERE = 0;  // not under the pointer
inline constexpr int OFFER_OVER = 1;     // under it, but not consumed
inline constexpr int OFFER_CONSUMED = 2; // the handler consumed the event

// Offers the event to the object in slot i.
int offerevent(int slot, int flags, int px, int py);
// 1 when a handler consumed the event.
int dispatchevent(int flags, int px, int py);
// Polls and dispatches until quitmainloop.
void mainloop();
void quitmainloop();
// Installs the default handler; nullptr installs defaulthandler.
void setdefaulthandler(defaulthandlerfn fn);
// What the main loop does, on any screen, when the user asks to close the
// window; nullptr: nothing.
void setclosehandler(closehandlerfn fn);
// Installs the hook that pollinput calls after every poll; nullptr removes it.
void setidlehook(idlehookfn fn);
