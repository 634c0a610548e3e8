/*
 * Blocks signals in the calling thread for the object's lifetime, then restores the earlier mask,
 * so holds can nest.
 */
#include "document/signalhold.h"

#include <initializer_list>

signalhold::signalhold() {
    sigset_t held;
    sigfillset(&held);
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT})
        sigdelset(&held, fault);
    pthread_sigmask(SIG_BLOCK, &held, &before);
}

signalhold::~signalhold() {
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}
