// Noticing that the display connection is gone.
#pragma once

struct SDL_Window;

namespace sdlhost {

// On X11, a lost connection to the X server ends the program through
// host::displaylost instead of Xlib's own exit. Other window systems keep
// SDL's behaviour.
void watchdisplay(SDL_Window* window);

} // namespace sdlhost
