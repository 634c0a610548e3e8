// Sleeping until the window system has something for us: on the X
// connection's own socket where SDL tells us about it, otherwise in SDL's wait.
#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <cerrno>

#include "platform/sdlhost/sdlhost.h"

namespace sdlhost {

void SdlHost::findconnection() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11 && info.info.x11.display != nullptr) {
        xdisplay = info.info.x11.display;
        connection = ConnectionNumber(info.info.x11.display);
    }
#endif
}

// Events that Xlib has read from the socket but SDL has not taken yet (a
// round trip such as the present's sync reads them): the socket would not
// wake us for them.
bool SdlHost::connectionqueued() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (xdisplay != nullptr) return QLength(static_cast<Display*>(xdisplay)) > 0;
#endif
    return false;
}

// Blocks until the window system has input, the time is up (milliseconds,
// -1 for no limit) or a signal arrives. Pumps nothing itself; what is already
// in SDL's queue is the caller's to look at.
SdlHost::Wake SdlHost::waitforinput(int milliseconds) {
    if (connection >= 0) {
        if (connectionqueued()) return Wake::readable;
        pollfd watched{connection, POLLIN, 0};
        const int ready = poll(&watched, 1, milliseconds);
        if (ready < 0) return errno == EINTR ? Wake::interrupted : Wake::timeout;
        if (ready == 0) return Wake::timeout;
        // A broken connection stays "ready": leave it to SDL from now on.
        if (watched.revents & (POLLERR | POLLHUP | POLLNVAL)) connection = -1;
        return Wake::readable;
    }
    // SDL's wait pumps as it waits: what it found is queued.
    const int found =
        milliseconds < 0 ? SDL_WaitEvent(nullptr) : SDL_WaitEventTimeout(nullptr, milliseconds);
    return found ? Wake::queued : Wake::timeout;
}

} // namespace sdlhost
