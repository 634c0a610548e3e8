/*
 * Holds a request to end the program from its arrival, possibly inside a signal handler, until a
 * safe point passes it to the installed hook.
 */
#include "platform/host/stop.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace host {

namespace {

// Zero can stand for none, as neither a signal number nor STOP_DISPLAYLOST is 0.
volatile std::sig_atomic_t recorded = 0;
stophookfn stophook = nullptr;

} // namespace

std::vector<int> stopsignals() {
    std::vector<int> signals = {SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                                SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO};
#ifdef SIGPWR
    signals.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
    signals.push_back(SIGSTKFLT);
#endif
#if defined(SIGRTMIN) && !defined(__EMSCRIPTEN__)
    for (int realtime = SIGRTMIN; realtime <= SIGRTMAX; ++realtime)
        signals.push_back(realtime);
#endif
    return signals;
}

bool stopfromoutside(int signal, int sender) {
    return signal != SIGXFSZ || sender != ::getpid();
}

void setstophook(stophookfn hook) {
    stophook = hook;
}

void recordstop(int signal) {
    if (recorded == 0) recorded = signal;
}

int pendingstop() {
    return recorded;
}

void safepoint() {
    // The record is not cleared: if the hook returns, the next safe point runs it again.
    if (recorded != 0 && stophook != nullptr) stophook(recorded);
}

void displaylost() {
    if (stophook != nullptr) stophook(STOP_DISPLAYLOST);
    std::exit(1);
}

} // namespace host
