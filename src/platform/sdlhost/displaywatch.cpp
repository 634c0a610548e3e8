#include "platform/sdlhost/displaywatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/host/stop.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace sdlhost {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

Display* watched = nullptr;
XIOErrorHandler previous = nullptr;

// Xlib calls this once a connection has broken; it must not return into
// Xlib. SDL's connection ends the program through the host, any other goes
// to the handler that was there before.
int connectionlost(Display* display) {
    if (display == watched) host::displaylost();
    return previous != nullptr ? previous(display) : 0;
}

} // namespace

void watchdisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.display;
    previous = XSetIOErrorHandler(connectionlost);
}

#else

void watchdisplay(SDL_Window*) {}

#endif

} // namespace sdlhost
