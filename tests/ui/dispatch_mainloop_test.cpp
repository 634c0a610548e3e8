/*
 * Runs the main loop on a short input script and records which events reach a panel's handler and
 * which go on to the default handler. Both recorders append to the vectors below, noting the key
 * before anything clears it, and the tests compare those lists once the loop has ended. The
 * expectations need the lists to be empty when a test starts.
 */
#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "support/headless.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/object.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Seen {
    int flags;
    int key;
};

std::vector<Seen> handlerseen;
std::vector<Seen> defaultseen;
std::vector<int> helpmodes;

int keyhandler(object*, int flags, int, int) {
    handlerseen.push_back({flags, input.eventkey});
    helpmodes.push_back(ui.helpmode);
    // Returning 1 does not remove the key; clearkey does. So 'a' is also seen by the default
    // handler and 'c' is not.
    if (input.eventkey == 'c') clearkey();
    return 1;
}

void recordingdefault(int flags) {
    defaultseen.push_back({flags, input.eventkey});
    // The loop has no other way out while this handler is installed, so the scripts that rely on
    // it end with q.
    if (input.eventkey == 'q') quitmainloop();
    clearkey();
}

// One panel at (50, 50), 20 x 20, that takes keys and presses.
object* startpanel() {
    // Video, input and the object table are set up before the object is made, and the object is
    // added before it is shown.
    initvideo();
    startinput(0);
    initobjects();
    object* ob = newobject();
    ob->x = 50;
    ob->y = 50;
    ob->cols = 1;
    ob->rows = 1;
    ob->cellwidth = 20;
    ob->cellheight = 20;
    ob->eventmask = EV_KEY | EV_LPRESS;
    ob->handler = keyhandler;
    addobject(ob);
    showobject(ob);
    showpointer();
    return ob;
}

bool run() {
    // True means that the script ran out while the loop was still going, false that the loop
    // returned by itself.
    return testsupport::untilscriptends([] { mainloop(); });
}

std::vector<int> keysof(const std::vector<Seen>& seen) {
    std::vector<int> keys;
    // The default handler is also called for moves and idle passes, which carry no key.
    for (const Seen& s : seen)
        if (s.flags & EV_KEY) keys.push_back(s.key);
    return keys;
}

} // namespace

TEST(MainLoop, KeyLeftInPlaceByAHandlerGoesOnToTheDefaultHandler) {
    testsupport::HeadlessRun script("move 55 55\nkey a\nkey c\nkey q\n");
    startpanel();
    setdefaulthandler(recordingdefault);
    EXPECT_FALSE(run());
    EXPECT_EQ(keysof(handlerseen), (std::vector<int>{'a', 'c', 'q'}));
    EXPECT_EQ(keysof(defaultseen), (std::vector<int>{'a', 'q'}));
}

TEST(MainLoop, UnconsumedEventsAndIdlePassesReachTheDefaultHandler) {
    testsupport::HeadlessRun script("move 150 150\nwait 1\nclick left 150 160\nkey q\n");
    startpanel();
    setdefaulthandler(recordingdefault);
    EXPECT_FALSE(run());
    std::vector<int> flags;
    for (const Seen& s : defaultseen)
        flags.push_back(s.flags);
    // The 0 is the idle pass from the wait. The second EV_MOVE is the click travelling from y 150
    // to 160 before it presses.
    EXPECT_EQ(flags, (std::vector<int>{EV_MOVE, 0, EV_MOVE, EV_LPRESS, EV_LRELEASE, EV_KEY}));
    EXPECT_TRUE(handlerseen.empty());
}

TEST(MainLoop, EscEndsTheLoopWithTheBuiltInDefaultHandler) {
    testsupport::HeadlessRun script("key x\nkey Esc\nkey y\n");
    startpanel();
    ui.helpmode = 4;
    EXPECT_FALSE(run());
    // The unread y proves that Esc ended the loop, not the end of the script.
    EXPECT_FALSE(script.host().finished());
    EXPECT_EQ(input.eventkey, 0);
    EXPECT_EQ(ui.helpmode, 4);
}

TEST(MainLoop, EscOverAHandlerThatKeepsTheKeyStillQuits) {
    testsupport::HeadlessRun script("move 55 55\nkey Esc\n");
    startpanel();
    setdefaulthandler(recordingdefault);
    // A null handler brings the built-in one back, and that one quits on the Esc the panel left in
    // place.
    setdefaulthandler(nullptr);
    EXPECT_FALSE(run());
    EXPECT_EQ(keysof(handlerseen), (std::vector<int>{27}));
    EXPECT_EQ(helpmodes, (std::vector<int>{HELP_OBJECT}));
}

TEST(MainLoop, ClearKeyHandlerSwallowsKeys) {
    testsupport::HeadlessRun script("key Esc\nkey Esc\n");
    startpanel();
    setdefaulthandler(clearkeyhandler);
    // Both Esc keys are swallowed, so the loop runs until the script is used up.
    EXPECT_TRUE(run());
}

TEST(MainLoop, ReturnsAtOnceBeforeTheTableIsInitialised) {
    testsupport::HeadlessRun script("key a\n");
    mainloop();
    // Without initobjects the loop returns before it reads the queued key.
    EXPECT_FALSE(script.host().finished());
}

namespace {

int idleflags = -1;
void idlerecorder(int flags) {
    idleflags = flags;
}

} // namespace

TEST(MainLoop, IdleHookSeesEveryPoll) {
    testsupport::HeadlessRun script("move 10 10\n");
    startpanel();
    setidlehook(idlerecorder);
    EXPECT_EQ(input.idlehook, idlerecorder);
    // The hook is called from pollinput itself, so no main loop is needed.
    pollinput();
    EXPECT_EQ(idleflags, EV_MOVE);
    setidlehook(nullptr);
    EXPECT_EQ(input.idlehook, nullptr);
}
