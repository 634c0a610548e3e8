/*
 * Keeps the first stop reason until ordinary code reaches safepoint and passes it to the hook;
 * recordstop only writes a sig_atomic_t, as a signal handler may.
 */
#include "platform/host/stop.h"

#include <csignal>
#include <cstdlib>

namespace host {

namespace {

volatile std::sig_atomic_t recorded = 0;
stophookfn stophook = nullptr;

} // namespace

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
    if (recorded != 0 && stophook != nullptr) stophook(recorded);
}

void displaylost() {
    if (stophook != nullptr) stophook(STOP_DISPLAYLOST);
    std::exit(1);
}

} // namespace host
