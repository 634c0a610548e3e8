/*
 * Chooses on each pass between waiting, writing and removing, by comparing the change marks with
 * those of the pass before. While the document stays modified, only rescuewritten ends a pending
 * change, so until it is called a due copy is asked for again.
 */
#include "shell/rescuetimer.h"

#include <algorithm>

rescueaction rescuestep(rescuetimer& timer, long long now, int serial, int done, int modified,
                        int busy, long long& wait) {
    wait = -1;
    if (serial != timer.serial || done != timer.done) {
        timer.serial = serial;
        timer.done = done;
        timer.lastchange = now;
        if (!timer.pending) timer.firstpending = now;
        timer.pending = true;
    }
    // In the middle of an edit the document may not count as modified yet.
    if (!modified && busy) {
        wait = BUSYRETRYMS;
        return rescueaction::wait;
    }
    if (!modified) {
        timer.pending = false;
        return rescueaction::remove;
    }
    if (!timer.pending) return rescueaction::wait;
    // With a change every 2000 ms from 0 on, the quiet time never runs out, so 0 + 30000 decides
    // and the first copy falls due at 30000.
    long long due = std::min(timer.lastchange + QUIETMS, timer.firstpending + GAPMS);
    if (timer.lastwrite >= 0) due = std::max(due, timer.lastwrite + GAPMS);
    if (now < due) {
        wait = due - now;
        return rescueaction::wait;
    }
    if (busy) {
        wait = BUSYRETRYMS;
        return rescueaction::wait;
    }
    return rescueaction::write;
}

void rescuewritten(rescuetimer& timer, long long now) {
    timer.pending = false;
    timer.lastwrite = now;
}
