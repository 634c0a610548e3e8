/*
 * Feeds events straight to the dispatcher and checks which object receives them. The callbacks of
 * each panel write to one shared log, calls, so a test can compare the exact order of enter,
 * handle and leave as well as the returned value. Panels get their letters in the order they are
 * added, and that order also settles which one is found first where they overlap. The log has to
 * be empty when a test begins.
 */
#include "input/input.h"
#include "input/state.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/object.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;
// Ids start at 1, so the array has one element more and element 0 stays unused.
int consumes[MAXOBJECTS + 1]; // by id: what the handler returns

std::string tag(const object* ob) {
    // Id 1 becomes A, id 2 becomes B.
    return std::string(1, static_cast<char>('A' + ob->id - 1));
}

int recordhandler(object* ob, int, int, int) {
    calls.push_back("handle " + tag(ob));
    return consumes[ob->id];
}
void recordenter(object* ob) {
    calls.push_back("enter " + tag(ob));
}
void recordleave(object* ob) {
    calls.push_back("leave " + tag(ob));
}

// A 20 x 20 panel of one cell that wants every event and consumes them.
object* panel(int x, int y) {
    object* ob = newobject();
    ob->x = x;
    ob->y = y;
    ob->cols = 1;
    ob->rows = 1;
    ob->cellwidth = 20;
    ob->cellheight = 20;
    ob->eventmask = EV_MOVE | EV_LPRESS | EV_KEY;
    ob->handler = recordhandler;
    ob->enter = recordenter;
    ob->leave = recordleave;
    addobject(ob);
    // Indexed by the id, which is read here only after the object has been added.
    consumes[ob->id] = 1;
    showobject(ob);
    return ob;
}

using Calls = std::vector<std::string>;

} // namespace

TEST(Dispatch, CurrentObjectKeepsTheEventsWhereObjectsOverlap) {
    initobjects();
    panel(0, 0);                                 // A: 0..19
    panel(10, 0);                                // B: 10..29, overlapping A at 10..19
    EXPECT_EQ(dispatchevent(EV_MOVE, 25, 5), 1); // B alone
    EXPECT_EQ(dispatchevent(EV_MOVE, 15, 5), 1); // overlap: B stays in charge
    EXPECT_EQ(calls, (Calls{"enter B", "handle B", "handle B"}));

    calls.clear();
    EXPECT_EQ(dispatchevent(EV_MOVE, 100, 100), 0); // off both
    // The same point went to B a moment ago; the difference is that leaving both panels cleared
    // the current object.
    EXPECT_EQ(dispatchevent(EV_MOVE, 15, 5), 1);    // none current: the lower slot wins
    EXPECT_EQ(calls, (Calls{"leave B", "enter A", "handle A"}));
    // The index counts from 0, so A has id 1 and index 0.
    EXPECT_EQ(ui.currentindex, 0);
}

TEST(Dispatch, ShownInactiveObjectSwallowsTheEvent) {
    initobjects();
    object* front = panel(0, 0);
    panel(0, 0);
    deactivateobject(front);
    // The inactive panel still becomes current and gets its enter call, but neither it nor the
    // panel behind it handles the press.
    EXPECT_EQ(dispatchevent(EV_LPRESS, 5, 5), 0);
    EXPECT_EQ(calls, (Calls{"enter A"}));
    EXPECT_EQ(ui.currentobject, front);
}

TEST(Dispatch, UnwantedEventOrDecliningHandlerBlocksTheObjectsBehind) {
    initobjects();
    object* front = panel(0, 0);
    panel(0, 0);
    front->eventmask = EV_LPRESS;
    // The move is not in the mask, so A is entered without being handled, and B is not tried in
    // its place.
    EXPECT_EQ(dispatchevent(EV_MOVE, 5, 5), 0);
    consumes[front->id] = 0;
    // This time the handler runs and declines with 0, which does not pass the press on to B
    // either.
    EXPECT_EQ(dispatchevent(EV_LPRESS, 5, 5), 0);
    EXPECT_EQ(calls, (Calls{"enter A", "handle A"}));
}

TEST(Dispatch, EnterAndLeaveRunOnceEach) {
    initobjects();
    object* a = panel(50, 50);
    // Eight moves inside the panel, then five at y 0 outside it: repeated moves on one side must
    // not repeat the callback.
    for (int x = 52; x < 60; ++x)
        dispatchevent(EV_MOVE, x, 55);
    for (int x = 0; x < 5; ++x)
        dispatchevent(EV_MOVE, x, 0);
    int enters = 0;
    int leaves = 0;
    for (const std::string& c : calls) {
        enters += c == "enter A";
        leaves += c == "leave A";
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(calls.back(), "leave A");
    EXPECT_EQ(ui.currentobject, nullptr);
    EXPECT_EQ(ui.currentindex, -1);
    // Losing the pointer ends being current but does not hide the object.
    EXPECT_NE(a->flags & OB_SHOWN, 0u);
}

TEST(Dispatch, HiddenObjectIsNotHitAndLeavesWhenHiddenWhileCurrent) {
    initobjects();
    object* a = panel(0, 0);
    object* b = panel(0, 0);
    dispatchevent(EV_MOVE, 5, 5);
    // Hiding the current object runs its leave at once, without waiting for the next event, so the
    // following move can enter B.
    hideobject(a);
    EXPECT_EQ(ui.currentobject, nullptr);
    EXPECT_EQ(dispatchevent(EV_MOVE, 6, 5), 1);
    EXPECT_EQ(calls, (Calls{"enter A", "handle A", "leave A", "enter B", "handle B"}));
    EXPECT_EQ(ui.currentobject, b);
    EXPECT_EQ(a->flags, 0u);
}

TEST(Dispatch, SyncCurrentPicksTheFirstShownObjectUnderThePointer) {
    initobjects();
    object* a = panel(0, 0);
    panel(0, 0);
    input.pointerx = 5;
    input.pointery = 5;
    synccurrent();
    EXPECT_EQ(ui.currentobject, a);
    // Unlike a dispatched move to an empty spot, synccurrent keeps the current object when it
    // finds nothing.
    input.pointerx = 200;
    synccurrent();
    EXPECT_EQ(ui.currentobject, a); // nothing under the pointer: unchanged
    EXPECT_EQ(calls, (Calls{"enter A"}));
}

TEST(Dispatch, SetCurrentToTheSameSlotRunsNoCallbacks) {
    initobjects();
    panel(0, 0);
    setcurrent(0);
    setcurrent(0);
    // -1 selects no object, which leaves A; the second call changes nothing.
    setcurrent(-1);
    setcurrent(-1);
    EXPECT_EQ(calls, (Calls{"enter A", "leave A"}));
}
