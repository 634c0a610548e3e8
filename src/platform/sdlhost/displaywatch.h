// Noticing that the display connection is gone.
#pragma once

struct SDL_Window;

namespace sdlhost {

// On X11, a lost connection to the X server ends the program through
// host::displaylost instead of Xlib's own exit, and so does, at the next safe
// point, the loss of the window (destroyed by another client). Other X
// errors are written to the error output and the program goes on. Other
// window systems keep SDL's behaviour.
void watchdisplay(SDL_Window* window);

} // namespace sdlhost
