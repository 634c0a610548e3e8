// The frame pacing the window and the page share, on a virtual clock.
#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"
#include "platform/host/pacedhost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A host whose clock moves only when it rests; it records each present.
class clockedhost final : public host::pacedhost {
  public:
    clockedhost() {
        presenting = displayed = true;
        now = 1000;
    }
    bool displayavailable(std::string&) override { return true; }
    void pump() override {
        collectdamage();
        presentifdue();
        passed(now);
    }
    void delay(int milliseconds) override { pacedelay(milliseconds); }
    void modechanged(bool) override {}

    std::uint64_t now;
    std::vector<std::uint64_t> presents; // when
    std::vector<int> rests;              // how long each rest asked for
    int motiontaken = 0;

    using pacedhost::idlepassdue;
    using pacedhost::waiting;
    using pacedhost::waitlimit;

  private:
    std::uint64_t clockms() const override { return now; }
    void present() override { presents.push_back(now); }
    void takemotion() override { ++motiontaken; }
    void rest(int milliseconds) override {
        rests.push_back(milliseconds);
        now += static_cast<std::uint64_t>(milliseconds);
    }
};

// Changes one pixel of the shown page, so that a frame is waiting.
void drawdot(std::uint8_t value) {
    adapter::writememory(0xA000, 0, value);
}

class pacing : public ::testing::Test {
  protected:
    void SetUp() override {
        bios::setmode(0x13);
        host.pump(); // the first frame, whole
        host.presents.clear();
    }
    clockedhost host;
};

TEST_F(pacing, AFrameOnlyForAChangeAndAtMostOnceAFrameTime) {
    host.now += 100;
    host.pump();
    EXPECT_TRUE(host.presents.empty()) << "nothing changed";
    drawdot(1);
    host.pump();
    ASSERT_EQ(host.presents.size(), 1u);
    drawdot(2);
    host.now += host::FRAME_MS - 1;
    host.pump();
    EXPECT_EQ(host.presents.size(), 1u) << "too soon after the last";
    EXPECT_EQ(host.waitlimit(), 1) << "the wait ends when the frame is due";
    host.now += 1;
    host.pump();
    EXPECT_EQ(host.presents.size(), 2u);
    EXPECT_FALSE(host.waiting.pending());
}

TEST_F(pacing, WaitsForInputAloneUnlessPassesAreWanted) {
    host.pump();
    EXPECT_EQ(host.waitlimit(), -1);
    EXPECT_FALSE(host.idlepassdue());
    host::setidlepasses(true);
    EXPECT_EQ(host.waitlimit(), host::FRAME_MS);
    host.now += host::FRAME_MS;
    EXPECT_TRUE(host.idlepassdue());
    host::setidlepasses(false);
}

TEST_F(pacing, ADelayFollowsTheMouseAndShowsFramesAsTheyFallDue) {
    host.now += host::FRAME_MS;
    drawdot(3);
    host.pump();
    const std::uint64_t start = host.now;
    drawdot(4); // waiting, due a frame time after the present
    host.delay(40);
    EXPECT_EQ(host.now, start + 40) << "the delay lasts as long as asked";
    EXPECT_EQ(host.presents, (std::vector<std::uint64_t>{start, start + host::FRAME_MS}));
    EXPECT_EQ(host.rests, (std::vector<int>{host::FRAME_MS, 40 - host::FRAME_MS}));
    EXPECT_EQ(host.motiontaken, 3);
}

} // namespace
