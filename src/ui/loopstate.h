// What the main loop keeps from pass to pass and the object table resets:
// which help text F1 shows, the quit flag and the screen's default handler.
#pragma once

using defaulthandlerfn = void (*)(int flags);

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

// Ends mainloop after the present pass.
void quitmainloop();
// Installs the default handler; nullptr installs defaulthandler.
void setdefaulthandler(defaulthandlerfn fn);
