/*
 * Replaces the default actions of the signals, most of which would end the process, with handlers
 * that do nothing or only record the signal.
 */
#include "shell/handlers.h"

#include "platform/host/stop.h"

#include <csignal>
#include <initializer_list>

namespace {

void install(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted go on after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void breakhandler(int) {}

void criticalhandler(int) {}

void stophandler(int signal) {
    host::recordstop(signal);
}

} // namespace

void installbreakhandler() {
    install(SIGINT, breakhandler);
}

void installcriticalhandler() {
    install(SIGPIPE, criticalhandler);
    install(SIGXFSZ, criticalhandler);
}

void installstophandlers() {
    for (const int signal : {SIGTERM, SIGHUP, SIGQUIT})
        install(signal, stophandler);
}
