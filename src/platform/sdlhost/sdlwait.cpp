// Sleeping until the window system has something for us: on the X
// connection's own socket where SDL tells us about it, otherwise in SDL's wait.
#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <initializer_list>

#include "platform/host/stop.h"
#include "platform/sdlhost/hostlog.h"
#include "platform/sdlhost/sdlhost.h"

namespace sdlhost {

namespace {

// SDL's wait does not return for a signal: it waits at most this long, so
// that a stop request is answered soon.
constexpr int FALLBACK_WAIT_MS = 250;

// The signals that ask the program to stop (see host/stop.h).
sigset_t stopsignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&set, signal);
    return set;
}

// While the program sleeps on the connection, the stop signals are held
// back everywhere but in that sleep, which lets them in: one that arrives
// while the program works is taken by the next sleep at once, and none is
// slept through. The mask outside the sleeps is set once, not per sleep.
bool stopsheld = false;
sigset_t sleepmask; // the mask as it was: inside the sleep

void holdstops() {
    if (stopsheld) return;
    const sigset_t stops = stopsignals();
    sigprocmask(SIG_BLOCK, &stops, &sleepmask);
    stopsheld = true;
}

void releasestops() {
    if (!stopsheld) return;
    sigprocmask(SIG_SETMASK, &sleepmask, nullptr);
    stopsheld = false;
}

// poll() on one descriptor that a stop signal always interrupts.
int pollorstop(pollfd& watched, int milliseconds) {
    holdstops();
    if (host::pendingstop() != 0) {
        errno = EINTR;
        return -1;
    }
    timespec limit{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
    return ppoll(&watched, 1, milliseconds < 0 ? nullptr : &limit, &sleepmask);
}

} // namespace

void windowhost::findconnection() {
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
bool windowhost::connectionqueued() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (xdisplay != nullptr) return QLength(static_cast<Display*>(xdisplay)) > 0;
#endif
    return false;
}

// Pointer motion over the window, the most frequent input by far, is taken
// straight from the connection: SDL's pump would look at the socket three
// more times and queue and copy each move. Returns true when the connection
// had nothing else; otherwise the rest is SDL's, after the moves before it.
bool windowhost::takexmotion() {
#if defined(SDL_VIDEO_DRIVER_X11)
    auto* display = static_cast<Display*>(xdisplay);
    if (display == nullptr || XEventsQueued(display, QueuedAfterReading) == 0) return false;
    bool taken = false;
    XEvent event;
    while (QLength(display) > 0) {
        XPeekEvent(display, &event); // reads nothing while events are queued
        if (event.type != MotionNotify || event.xmotion.window != xwindow) return false;
        XNextEvent(display, &event);
        pointerto(event.xmotion.x, event.xmotion.y);
        if constexpr (HOST_LOG) loginput("move", event.xmotion.x, event.xmotion.y);
        taken = directmotion = true;
    }
    return taken;
#else
    return false;
#endif
}

// Blocks until the window system has input, the time is up (milliseconds,
// -1 for no limit) or a signal arrives. Pumps nothing itself; what is already
// in SDL's queue is the caller's to look at.
windowhost::wakereason windowhost::waitforinput(int milliseconds) {
    if (connection >= 0) {
        if (connectionqueued()) return wakereason::readable;
        pollfd watched{connection, POLLIN, 0};
        const int ready = pollorstop(watched, milliseconds);
        if (ready < 0) return errno == EINTR ? wakereason::interrupted : wakereason::timeout;
        if (ready == 0) return wakereason::timeout;
        // A broken connection stays "ready": leave it to SDL from now on.
        if (watched.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            connection = -1;
            releasestops(); // SDL's waits do not let them in
        }
        return wakereason::readable;
    }
    // SDL's wait pumps as it waits: what it found is queued.
    const int found =
        milliseconds < 0 ? SDL_WaitEvent(nullptr) : SDL_WaitEventTimeout(nullptr, milliseconds);
    return found ? wakereason::queued : wakereason::timeout;
}

} // namespace sdlhost
