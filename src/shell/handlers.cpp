/*
 * Installs signal handlers that let the program run on: two do nothing, and the one for stop
 * signals only records the number. SA_RESTART lets interrupted system calls that support it resume
 * instead of failing with EINTR.
 */
#include "shell/handlers.h"

#include "platform/host/stop.h"

#include <csignal>

namespace {

void stophandler(int signal, siginfo_t* info, void*) {
    // si_pid is read only for SI_USER, where it names the sender; otherwise 0 is passed.
    if (host::stopfromoutside(signal, info->si_code == SI_USER ? info->si_pid : 0))
        host::recordstop(signal);
}

void install(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void breakhandler(int) {}

void criticalhandler(int) {}

} // namespace

void installbreakhandler() {
    install(SIGINT, breakhandler);
}

void installcriticalhandler() {
    // With SIGPIPE caught, a write to a broken pipe returns EPIPE instead of ending the process.
    install(SIGPIPE, criticalhandler);
}

void installstophandlers() {
    for (const int signal : host::stopsignals()) {
        struct sigaction action = {};
        action.sa_sigaction = stophandler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART | SA_SIGINFO;
        sigaction(signal, &action, nullptr);
    }
}
