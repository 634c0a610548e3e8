// Event dispatch and the main loop: poll, offer the event to the current
// object and then to the table in order, and hand what is left to the
// screen's default handler.
#pragma once

#include "ui/loopstate.h"

#include <string>
#include <vector>

using idlehookfn = void (*)(int flags);
using closehandlerfn = void (*)();
using openhandlerfn = void (*)(const std::vector<std::string>& paths);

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
// What the main loop does, on any screen, when the user asks to close the
// window; nullptr: nothing.
void setclosehandler(closehandlerfn fn);
// What the main loop does, on any screen, with the files of one drop the
// user gave the program from outside; nullptr: nothing.
void setopenhandler(openhandlerfn fn);
// Keys that every screen shares, offered before the screen's default handler
// gets them: fn(key, shift) returns 1 when it took the key. nullptr: none.
void setsharedkeys(int (*fn)(int key, int shift));
// Installs the hook that pollinput calls after every poll; nullptr removes it.
void setidlehook(idlehookfn fn);
