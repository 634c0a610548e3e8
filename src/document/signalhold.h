// Holding back, for as long as a file is between its old and its new
// contents, every signal that could end the program there. Those that come
// meanwhile act once the hold ends: a recorded stop at the next safe point,
// any other as it would have. The faults the program itself causes (SEGV,
// BUS, FPE, ILL, TRAP, SYS, ABRT) are not held; KILL and STOP cannot be.
#pragma once

#include <signal.h>

struct signalhold {
    signalhold();
    ~signalhold();
    signalhold(const signalhold&) = delete;
    signalhold& operator=(const signalhold&) = delete;

    sigset_t before;
};
