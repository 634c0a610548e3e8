/*
 * Plays short text scripts through a headless host and checks what comes out of the mouse driver,
 * the keyboard buffer and the BIOS calls. A HeadlessRun is set up before host::current() is used,
 * and pump() then moves its script along, one key or mouse step per poll; a poll after the last
 * step throws host::scriptended. Mouse calls collect in the file-level events vector, while key
 * bytes are read back from the keyboard buffer.
 */
#include "platform/adapter/bios.h"
#include "platform/keyboard/keyboard.h"
#include "platform/mouse/mousedriver.h"
#include "support/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct routinecall {
    int events, buttons, x, y;
    bool operator==(const routinecall&) const = default;
};
std::vector<routinecall> events;
void record(std::uint16_t e, std::uint16_t b, std::int16_t x, std::int16_t y) {
    events.push_back({e, b, x, y});
}

// Polls once, then empties the buffer, so one call shows what a single poll delivered. An extended
// key adds two bytes: F1 gives 0, then 0x3B.
std::vector<std::uint8_t> pumpkeys() {
    host::current().pump();
    std::vector<std::uint8_t> keys;
    while (keyboard::keywaiting())
        keys.push_back(keyboard::readchar());
    return keys;
}

} // namespace

TEST(headlesshost, AClickReachesTheDriverOverThreePolls) {
    testsupport::HeadlessRun run("click left 100 50\n");
    ASSERT_EQ(mousedriver::reset(), -1);
    mousedriver::seteventroutine(0x1F, record);
    host::current().pump();
    // The driver reports columns doubled, so script column 100 arrives as 200.
    EXPECT_EQ(events, (std::vector<routinecall>{{mousedriver::EVENT_MOVED, 0, 200, 50}}));
    host::current().pump();
    EXPECT_EQ(events.back(), (routinecall{mousedriver::EVENT_LEFT_PRESSED, 1, 200, 50}));
    host::current().pump();
    EXPECT_EQ(events.back(), (routinecall{mousedriver::EVENT_LEFT_RELEASED, 0, 200, 50}));
    EXPECT_EQ(events.size(), 3u);
    EXPECT_THROW(host::current().pump(), host::scriptended);
}

TEST(headlesshost, KeysAndTypedTextArriveOneKeyPerPoll) {
    testsupport::HeadlessRun run("key F1\ntype ok\nwait 2\nkey Esc\n");
    EXPECT_EQ(pumpkeys(), (std::vector<std::uint8_t>{0, 0x3B}));
    EXPECT_EQ(pumpkeys(), (std::vector<std::uint8_t>{'o'}));
    EXPECT_EQ(pumpkeys(), (std::vector<std::uint8_t>{'k'}));
    EXPECT_TRUE(pumpkeys().empty());
    EXPECT_TRUE(pumpkeys().empty());
    // The two empty polls were "wait 2"; the Esc step is still to come.
    EXPECT_FALSE(run.host().finished());
    EXPECT_EQ(pumpkeys(), (std::vector<std::uint8_t>{27}));
    EXPECT_TRUE(run.host().finished());
    EXPECT_TRUE(testsupport::untilscriptends([] { host::current().pump(); }));
}

TEST(headlesshost, HeldKeysGiveTheInterceptMakeThenBreak) {
    // Static, so that the lambda can use it without a capture.
    static std::vector<int> codes;
    keyboard::setintercept([](std::uint8_t c) {
        codes.push_back(c);
        return true;
    });
    testsupport::HeadlessRun run("down Alt\ndown Right\nup Right\nup Alt\n");
    testsupport::playscript();
    // A break code is the make code plus 0x80: 0x4D becomes 0xCD.
    EXPECT_EQ(codes, (std::vector<int>{0x38, 0x4D, 0xCD, 0xB8}));
    EXPECT_EQ(run.host().polls(), 5) << "four steps, then the poll that ends the script";
}

TEST(headlesshost, DelaysAdvanceVirtualTimeOnly) {
    testsupport::HeadlessRun run("wait 1\n");
    host::current().delay(100);
    host::current().delay(100);
    // delay() moves the clock but plays no step, so "wait 1" is still unplayed.
    EXPECT_EQ(run.host().clock(), 200);
    EXPECT_FALSE(run.host().finished());
}

TEST(headlesshost, OptionsDecideDisplayAndMouse) {
    {
        // The inner scope ends this run before the next one is set up.
        testsupport::HeadlessRun run("", {.mouse = false, .display = true});
        EXPECT_EQ(bios::displaycombination(), 0x1A);
        EXPECT_EQ(mousedriver::reset(), 0);
    }
    testsupport::HeadlessRun novga("", {.mouse = true, .display = false});
    EXPECT_EQ(bios::displaycombination(), 0x00);
    EXPECT_EQ(mousedriver::reset(), -1);
}

TEST(headlesshost, TheHostFollowsModeChanges) {
    testsupport::HeadlessRun run("");
    bios::setmode(0x13);
    EXPECT_TRUE(run.host().graphics());
    bios::setmode(0x03);
    EXPECT_FALSE(run.host().graphics());
}
