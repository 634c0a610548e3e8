// When the editor writes its rescue copy in the background: a short while
// after the last change (QUIETMS), at most once every GAPMS, also while the
// user keeps editing, and never in the middle of a stroke or an edit; the
// copy goes once nothing is left unsaved. Times are milliseconds of a clock
// that never goes back.
#pragma once

inline constexpr long long QUIETMS = 3000;
inline constexpr long long GAPMS = 30000;
// How soon to look again when a copy is due but the user is busy.
inline constexpr long long BUSYRETRYMS = 250;

struct rescuetimer {
    int serial = 0; // the document's change marks when last looked at
    int done = 0;
    bool pending = false;       // a change is in no copy yet
    long long lastchange = 0;   // when the marks last moved
    long long firstpending = 0; // the first change in no copy
    long long lastwrite = -1;   // the last copy written (or tried); -1 none
};

// What to do on this pass.
enum class rescueaction { wait, write, remove };

// One pass: the document's change marks (the newest step's serial and the
// steps done), whether it holds unsaved changes, whether the user is in the
// middle of something. wait is set to the milliseconds until the next pass
// wanted, -1 for none.
rescueaction rescuestep(rescuetimer& timer, long long now, int serial, int done, int modified,
                        int busy, long long& wait);
// The copy was written (or failed): the next comes GAPMS after it at the earliest.
void rescuewritten(rescuetimer& timer, long long now);
