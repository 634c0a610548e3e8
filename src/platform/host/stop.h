// Requests from outside to end the program: a signal (TERM, HUP, QUIT) or
// the loss of the display. A signal is only recorded where it arrives; the
// program acts on it at the next safe point, inside the input poll and the
// host's waits, through the hook the shell installs.
#pragma once

namespace host {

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
