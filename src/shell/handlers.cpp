#include "shell/handlers.h"

#include <csignal>

namespace {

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
    install(SIGPIPE, criticalhandler);
    install(SIGXFSZ, criticalhandler);
}
