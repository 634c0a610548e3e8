/*
 * Plays the host's part towards the mouse driver, feeding it motion and button states, and checks
 * the calls its event routine gets. A FakeHost must exist before reset() can find a mouse, and
 * seteventroutine() follows reset(), because reset() removes the routine. Hosts work in columns 0
 * to 319, while the routine and setposition() use doubled columns.
 */
#include "platform/bridge/host.h"
#include "platform/mouse/mousedriver.h"
#include "support/fakehost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mousedriver;

namespace {

struct routinecall {
    int events, buttons, x, y;
    bool operator==(const routinecall&) const = default;
};
// The tests expect to begin with no recorded calls, and nothing in this file empties the vector.
std::vector<routinecall> calls;
void record(std::uint16_t events, std::uint16_t buttons, std::int16_t x, std::int16_t y) {
    calls.push_back({events, buttons, x, y});
}

} // namespace

TEST(MouseDriver, ResetReportsWhetherTheHostHasAMouse) {
    EXPECT_EQ(reset(), 0) << "no host";
    testsupport::FakeHost h;
    EXPECT_EQ(reset(), -1);
    h.mouse = false;
    EXPECT_EQ(reset(), 0);
    // h is a local object, so the host is uninstalled before h goes out of scope.
    host::install(nullptr);
}

TEST(MouseDriver, TheRoutineGetsTheEventsButtonsAndDoubledColumn) {
    testsupport::FakeHost h;
    reset();
    seteventroutine(0x1F, record);
    hostmotion(10, 20);
    hostbuttons(1);
    hostbuttons(3);
    // Outside the screen on both axes: the driver limits it to (319, 0), reported as (638, 0).
    hostmotion(400, -5);
    // Both buttons go up at once, which gives one call with both release bits set.
    hostbuttons(0);
    hostmotion(319, 0); // no change: no call
    EXPECT_EQ(calls,
              (std::vector<routinecall>{{EVENT_MOVED, 0, 20, 20},
                                        {EVENT_LEFT_PRESSED, 1, 20, 20},
                                        {EVENT_RIGHT_PRESSED, 3, 20, 20},
                                        {EVENT_MOVED, 3, 638, 0},
                                        {EVENT_LEFT_RELEASED | EVENT_RIGHT_RELEASED, 0, 638, 0}}));
    host::install(nullptr);
}

TEST(MouseDriver, TheMaskFiltersAndResetRemovesTheRoutine) {
    testsupport::FakeHost h;
    reset();
    seteventroutine(EVENT_LEFT_PRESSED, record);
    hostmotion(5, 5);
    hostbuttons(2);
    // The right button is already down, so only the left press is new, and it passes the mask.
    hostbuttons(3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].events, EVENT_LEFT_PRESSED);
    reset();
    hostbuttons(0);
    hostbuttons(1);
    EXPECT_EQ(calls.size(), 1u);
    host::install(nullptr);
}

TEST(MouseDriver, SetPositionMovesWithoutAnEventAndLaterMotionIsMeasuredFromThere) {
    testsupport::FakeHost h;
    reset();
    seteventroutine(0x1F, record);
    setposition(2 * 50, 60);
    EXPECT_TRUE(calls.empty());
    int px = 0, py = 0;
    EXPECT_TRUE(takepositionset(px, py));
    EXPECT_EQ(px, 50);
    EXPECT_EQ(py, 60);
    EXPECT_FALSE(takepositionset(px, py)) << "taken once";
    hostmotion(50, 60);
    EXPECT_TRUE(calls.empty()) << "already there";
    hostmotion(51, 60);
    EXPECT_EQ(calls, (std::vector<routinecall>{{EVENT_MOVED, 0, 102, 60}}));
    host::install(nullptr);
}
