#include "platform/sdlhost/displaywatch.h"

#include "platform/host/stop.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace sdlhost {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

Display* watched = nullptr;
Window watchedwindow = 0;
XIOErrorHandler previous = nullptr;

// Xlib calls this once a connection has broken; it must not return into
// Xlib. SDL's connection ends the program through the host, any other goes
// to the handler that was there before.
int connectionlost(Display* display) {
    if (display == watched) host::displaylost();
    return previous != nullptr ? previous(display) : 0;
}

// Xlib calls this for a request the server refused. One about our window
// because the window is gone (another client destroyed it) ends the program
// as a lost display does, at the next safe point: no Xlib call may be made
// from here. Any other is logged and the program goes on.
int requestfailed(Display* display, XErrorEvent* error) {
    const bool windowgone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                            error->resourceid == watchedwindow;
    if (display == watched && windowgone) {
        host::recordstop(host::STOP_DISPLAYLOST);
        return 0;
    }
    char text[80] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "MOSARIX: X error ignored: %s (request %d.%d, resource 0x%lx)\n", text,
                 error->request_code, error->minor_code, error->resourceid);
    return 0;
}

} // namespace

void watchdisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.display;
    watchedwindow = info.info.x11.window;
    previous = XSetIOErrorHandler(connectionlost);
    XSetErrorHandler(requestfailed);
}

#else

void watchdisplay(SDL_Window*) {}

#endif

} // namespace sdlhost
