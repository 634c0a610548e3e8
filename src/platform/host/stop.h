// Requests from outside to end the program: a signal whose default action
// would end it (TERM, HUP, QUIT, USR1, USR2, ALRM, VTALRM, PROF, XCPU, XFSZ
// from another process, PWR, STKFLT, IO, the real-time ones) or the loss of
// the display. A signal is only recorded where it arrives; the
// program acts on it at the next safe point, inside the input poll and the
// host's waits, through the hook the shell installs.
#pragma once

#include <vector>

namespace host {

// The signals that ask the program to stop. The break key (INT) and a
// broken pipe (PIPE) are answered by the shell, the faults the program
// causes itself are not caught, and KILL cannot be.
std::vector<int> stopsignals();
// Whether a caught stop signal is one to act on: XFSZ that the program's
// own write past a file-size limit raised only fails that write.
bool stopfromoutside(int signal, int sender);

// The reason given to the stop hook when the display connection or the
// window is gone.
inline constexpr int STOP_DISPLAYLOST = -1;

// Called with the signal's number or STOP_DISPLAYLOST; ends the program.
using stophookfn = void (*)(int reason);
void setstophook(stophookfn hook);

// Safe to call from a signal handler; the first one recorded stays. A
// window that is gone is recorded as STOP_DISPLAYLOST.
void recordstop(int signal);
// The recorded signal, 0 when none.
int pendingstop();
// Runs the stop hook when a signal was recorded and a hook is installed.
void safepoint();
// The display can no longer be used: runs the stop hook at once and ends
// with status 1 if it returns.
[[noreturn]] void displaylost();

} // namespace host
