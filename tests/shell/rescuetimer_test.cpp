// When the background rescue copy is written: a few seconds after the last
// change, at most once every 30 seconds however long the user keeps
// editing, never while the user is in the middle of a stroke, and removed
// once nothing is left unsaved.
#include "shell/rescuetimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One pass: at the time, the edits made so far (each one a step), whether
// the document is modified and the user busy; what the pass should do.
struct pass {
    long long at;
    int edits;
    bool modified;
    bool busy;
    rescueaction action;
    long long wait; // what the pass asks for next, -1 none
};

struct timeline {
    const char* what;
    std::vector<pass> passes;
};

constexpr auto W = rescueaction::wait;
constexpr auto R = rescueaction::write;
constexpr auto X = rescueaction::remove;

} // namespace

TEST(RescueTimer, CopiesComeAFewSecondsAfterTheLastChangeAndAtMostEveryThirtySeconds) {
    const timeline cases[] = {
        {"one edit, then quiet",
         {{0, 1, true, false, W, QUIETMS},
          {1000, 1, true, false, W, QUIETMS - 1000},
          {QUIETMS, 1, true, false, R, -1},
          {QUIETMS + 5000, 1, true, false, W, -1}}},
        {"edits that keep coming: one copy after thirty seconds",
         {{0, 1, true, false, W, QUIETMS},
          {2000, 2, true, false, W, QUIETMS},
          {GAPMS - 1000, 3, true, false, W, 1000},
          {GAPMS, 4, true, false, R, -1}}},
        {"a second edit soon after a copy waits thirty seconds from it",
         {{0, 1, true, false, W, QUIETMS},
          {QUIETMS, 1, true, false, R, -1},
          {QUIETMS + 1000, 2, true, false, W, GAPMS - 1000},
          {QUIETMS + GAPMS, 2, true, false, R, -1}}},
        {"never during a stroke",
         {{0, 1, true, false, W, QUIETMS},
          {QUIETMS, 1, true, true, W, BUSYRETRYMS},
          {QUIETMS + 4000, 1, true, true, W, BUSYRETRYMS},
          {QUIETMS + 4100, 1, true, false, R, -1}}},
        {"an edit that sets modified only at its end",
         {{0, 1, false, true, W, BUSYRETRYMS},
          {BUSYRETRYMS, 1, true, false, W, QUIETMS - BUSYRETRYMS},
          {QUIETMS, 1, true, false, R, -1}}},
        {"saved: the copy goes",
         {{0, 1, true, false, W, QUIETMS},
          {QUIETMS, 1, true, false, R, -1},
          {QUIETMS + 100, 1, false, false, X, -1}}},
        {"an undo back to the saved document is no change to copy",
         {{0, 1, true, false, W, QUIETMS}, {500, 1, false, false, X, -1}}},
        {"nothing changed, nothing written",
         {{0, 0, false, false, X, -1}, {60000, 0, false, false, X, -1}}},
    };
    for (const timeline& c : cases) {
        SCOPED_TRACE(c.what);
        rescuetimer timer;
        for (const pass& p : c.passes) {
            SCOPED_TRACE(p.at);
            long long wait = 0;
            const rescueaction action =
                rescuestep(timer, p.at, p.edits, 0, p.modified, p.busy, wait);
            EXPECT_EQ(action, p.action);
            EXPECT_EQ(wait, p.wait);
            if (action == rescueaction::write) rescuewritten(timer, p.at);
        }
    }
}
