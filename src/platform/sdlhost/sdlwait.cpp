// Sleeping until the window system has something for us: on the X
// connection's own socket where there is one, otherwise in SDL's wait.
#include "platform/host/stop.h"
#include "platform/sdlhost/hostlog.h"
#include "platform/sdlhost/sdlhost.h"

#include <SDL.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>

namespace sdlhost {

namespace {

// SDL's wait does not return for a signal: it waits at most this long, so
// that a stop request is answered soon.
constexpr int FALLBACK_WAIT_MS = 250;

// The signals that ask the program to stop (see host/stop.h).
sigset_t stopset() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : host::stopsignals())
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
    const sigset_t stops = stopset();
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

// Pointer motion over the window taken from the connection (see xshortcut.h).
bool windowhost::takexmotion() {
    return x11.takemotion(
        [](void* host, int x, int y) {
            auto* self = static_cast<windowhost*>(host);
            self->pointerto(x, y);
            if constexpr (HOST_LOG) loginput("move", x, y);
            self->directmotion = true;
        },
        this);
}

// Blocks until the window system has input, the time is up (milliseconds,
// -1 for no limit) or a signal arrives. Pumps nothing itself; what is already
// in SDL's queue is the caller's to look at.
windowhost::wakereason windowhost::waitforinput(int milliseconds) {
    if (x11.connection() >= 0) {
        if (x11.queued()) return wakereason::readable;
        pollfd watched{x11.connection(), POLLIN, 0};
        const int ready = pollorstop(watched, milliseconds);
        if (ready < 0) return errno == EINTR ? wakereason::interrupted : wakereason::timeout;
        if (ready == 0) return wakereason::timeout;
        // A broken connection stays "ready": leave it to SDL from now on.
        if (watched.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            x11.dropconnection();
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
