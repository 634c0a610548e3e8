// Screens as records of their own, with their own names, objects, menus and
// help: the switch between them, and a request to close the window while the
// second one is up.
#include "display/video.h"
#include "document/document.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "support/headless.h"
#include "tileeditor/menus.h"
#include "ui/help.h"
#include "ui/mainloop.h"
#include "ui/menu.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/objecttable.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using testsupport::shownpixel;

namespace {

// Filled in through the address in each table row when the screens are built.
object* firstpanel = nullptr;
object* secondpanel = nullptr;
// The registry works with the addresses of these records, as currentscreen() returning &second
// shows, so they must outlive the registration.
screen first{};
screen second{};

// The key is copied before clearkey takes the event away. Every key is used up here, but only "n"
// switches.
void firstkeys(int flags) {
    if (!(flags & EV_KEY)) return;
    const int key = input.eventkey;
    clearkey();
    if (key == 'n') switchscreen("second");
}

// Uses up keys without acting on them, so on the second screen "n" does not switch again.
void secondkeys(int flags) {
    if (flags & EV_KEY) clearkey();
}

// The panel's cells start at (10, 10) and its border of colour 15 lies one pixel outside, which is
// why the tests look at (9, 9). The result of buildobjects is handed on as the success of the
// create step.
int buildfirst() {
    const objectrow table[] = {{&firstpanel, "[First Panel]", 10, 10, 2, 2, 10, 10, 15, -1, EV_KEY,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};
    return buildobjects(first, table);
}

// Stands clear of the first panel, with its frame corner at (199, 99) in colour 14, so one pixel
// for each tells which screen is up.
int buildsecond() {
    const objectrow table[] = {{&secondpanel, "[Second Panel]", 200, 100, 1, 1, 30, 30, 14, -1,
                                EV_KEY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};
    return buildobjects(second, table);
}

const screen* seenleaving = nullptr; // nextscreen() as the last leave saw it

// Must be read during the leave: once the switch is over, nextscreen() is null again.
void leaveany() {
    seenleaving = nextscreen();
}

// The program's skeleton: two screens built through their records, the
// first one up, Quit as the close handler.
void startscreens() {
    // The records are filled in before they are registered, and by name, so fields not listed get
    // their defaults.
    first = {.name = "first",
             .curscreenvalue = 10,
             .create = buildfirst,
             .leave = leaveany,
             .defaulthandler = firstkeys};
    second = {.name = "second",
              .curscreenvalue = 11,
              .create = buildsecond,
              .leave = leaveany,
              .defaulthandler = secondkeys};
    initvideo();
    startinput(0);
    initobjects();
    initmessagearea();
    // Registering only enters the records. createscreens then calls each create function, which
    // needs the object table set up above, and a screen's objects must exist before it is entered.
    registerscreen(first);
    registerscreen(second);
    createscreens();
    // With this handler a request to close the window goes the same way as Quit, including the
    // question when there are unsaved changes.
    setclosehandler(quitcommand);
    enterscreen("first");
    showpointer();
}

// True when the script ran out with the main loop still running, false when the loop ended by
// itself.
bool runmainloop() {
    return testsupport::untilscriptends([] { mainloop(); });
}

} // namespace

TEST(ScreenRecords, SwitchingLeavesOneScreenAndEntersTheOther) {
    // (300, 20) is outside both panels. They take keys as well, so with the pointer there "n" goes
    // to the screen's default handler, which makes the switch.
    testsupport::HeadlessRun run("move 300 20\nkey n\nwait 1\n");
    startscreens();
    EXPECT_EQ(shownpixel(9, 9), 15) << "the first screen's frame";
    EXPECT_TRUE(runmainloop());

    EXPECT_EQ(currentscreen(), &second);
    // A switch also changes the shared ui state: curscreen takes the record's value and the
    // default handler is replaced by the new screen's.
    EXPECT_EQ(ui.curscreen, second.curscreenvalue);
    EXPECT_EQ(ui.currentdefaulthandler, secondkeys);
    EXPECT_FALSE(isshown(firstpanel));
    EXPECT_TRUE(isshown(secondpanel));
    EXPECT_EQ(shownpixel(9, 9), 0) << "the first screen's frame is gone";
    EXPECT_EQ(shownpixel(199, 99), 14) << "the second screen's frame";
    EXPECT_EQ(seenleaving, &second) << "the leave knew where the switch went";
    EXPECT_EQ(nextscreen(), nullptr) << "and nothing is being entered now";
}

TEST(ScreenRecords, AnUnknownScreenIsNoSwitch) {
    testsupport::HeadlessRun run("");
    startscreens();
    // The name is looked up before anything is left, so a failed switch keeps the current screen
    // and its objects as they were.
    EXPECT_EQ(switchscreen("third"), 0);
    EXPECT_EQ(currentscreen(), &first);
    EXPECT_TRUE(isshown(firstpanel));
}

TEST(ScreenRecords, ClosingOnTheSecondScreenWithChangesAsksFirst) {
    // The question stays until it has its answer; "n" keeps the program on
    // the second screen, a second close and "y" end it.
    testsupport::HeadlessRun run("move 300 20\nkey n\nwait 1\nclose\nwait 2\n");
    startscreens();
    // Marks unsaved changes, which is what makes the close request ask instead of ending at once.
    document.modified = 1;
    EXPECT_TRUE(runmainloop()) << "still asking when the script ran out";
    // Each button is recognised by the colour of a single pixel.
    EXPECT_EQ(shownpixel(108, 98), 2) << "the Yes button of \"Really Quit ?\"";
    EXPECT_EQ(shownpixel(162, 98), 12) << "the No button";
}

TEST(ScreenRecords, TheAnswerToCloseDecides) {
    // The first "n" switches to the second screen, and the next one answers No and keeps the loop
    // running. The second close asks again, and "y" ends the loop before the script runs out.
    testsupport::HeadlessRun run("move 300 20\nkey n\nwait 1\nclose\nwait 2\nkey n\nwait 2\n"
                                 "close\nwait 2\nkey y\nwait 5\n");
    startscreens();
    document.modified = 1;
    EXPECT_FALSE(runmainloop()) << "the main loop ended with Quit";
    EXPECT_EQ(currentscreen(), &second);
    EXPECT_EQ(ui.quitflag, 1);
}

// The same close request as above, but with no changes marked: no key follows it in the script,
// and the loop must still end.
TEST(ScreenRecords, ClosingWithoutChangesEndsAtOnce) {
    testsupport::HeadlessRun run("move 300 20\nkey n\nwait 1\nclose\nwait 5\n");
    startscreens();
    EXPECT_FALSE(runmainloop());
    EXPECT_EQ(ui.quitflag, 1);
}

namespace {

// A screen added as a newcomer would add one: its record, its table with a
// menu row, its help, one registration line.
object* scratchpanel = nullptr;
// Set when the menu row of the table is built, through its address in scratchitems.
menu* scratchmenu = nullptr;
screen scratch{};
constexpr char scratchhelp[] = "[Scratch Panel]";
constexpr char scratchmenuhelp[] = "[Scratch Menu]";
constexpr char scratchelsewhere[] = "[Scratch Panel, seen from the second screen]";

// By the time this returns, the switch has hidden the menu it was chosen from. The return value
// tells the caller so.
int tosecond(menu*, int) {
    switchscreen("second");
    return MENU_SWITCHEDSCREEN;
}

const char* const scratchlabels[] = {"\xCE"
                                     "ext"};
// Holds what a menu row needs beyond its place and size: where to store the menu, its labels, its
// kind and its callback.
const menuitems scratchitems = {&scratchmenu, scratchlabels, BARMENU, tosecond};

// Ordinary objects and menus share one table. The panel has an event mask of 0, so it takes no
// events; the menu is the part that reacts.
int buildscratch() {
    const objectrow table[] = {
        {&scratchpanel, scratchhelp, 40, 40, 1, 1, 20, 20, 15, -1, 0, nullptr, nullptr, nullptr,
         nullptr, nullptr, nullptr},
        menurow(scratchmenuhelp, 100, 0, 1, 1, scratchitems),
    };
    return buildobjects(scratch, table);
}

// A condition that is never met: the panel is listed on the second screen and has a help text
// there, but is not shown.
int neverthere() {
    return 0;
}

} // namespace

TEST(ScreenRecords, ANewScreenBringsItsOwnObjectsMenuAndHelp) {
    // (110, 5) is over the menu, which starts at (100, 0), so "n" is taken as its hot key. This
    // screen has no default handler that could make the switch instead.
    testsupport::HeadlessRun run("move 110 5\nkey n\nwait 1\n");
    // A record needs no leave or default handler; fields left out stay at their defaults.
    scratch = {.name = "scratch", .curscreenvalue = 12, .create = buildscratch};
    second = {.name = "second", .curscreenvalue = 11, .create = buildsecond};
    initvideo();
    startinput(0);
    initobjects();
    initmessagearea();
    registerscreen(scratch);
    registerscreen(second);
    ASSERT_EQ(createscreens(), 1);
    // The second screen lists the panel too, with a text of its own there.
    addscreenobject(second, &scratchpanel, neverthere, scratchelsewhere);
    enterscreen("scratch");
    showpointer();

    EXPECT_EQ(ui.curscreen, 12);
    EXPECT_TRUE(isshown(scratchpanel));
    EXPECT_TRUE(isshown(scratchmenu->object));
    // This form of menuhotkey takes an item number and gives its key in lower case, here 'n' for
    // the marked byte 0xCE.
    EXPECT_EQ(menuhotkey(scratchmenu, 0), 'n') << "the hot key is the label's marked letter";
    EXPECT_STREQ(helptext(scratchpanel), scratchhelp);
    EXPECT_STREQ(helptext(scratchmenu->object), scratchmenuhelp);
    EXPECT_STREQ(helptext(ui.messagearea),
                 "[Message Area]\n\nThis is where short messages\nare displayed.");

    EXPECT_TRUE(runmainloop());
    EXPECT_EQ(currentscreen(), &second);
    EXPECT_EQ(ui.curscreen, 11);
    EXPECT_EQ(lasteditorscreen(), &second);
    EXPECT_FALSE(isshown(scratchpanel));
    EXPECT_FALSE(isshown(scratchmenu->object));
    // The help text depends on the current screen: the same object now gives the text it was
    // listed with on the second screen.
    EXPECT_STREQ(helptext(scratchpanel), scratchelsewhere);
    EXPECT_STREQ(helptext(secondpanel), "[Second Panel]");
}

TEST(ScreenRecords, AScreenWhoseObjectsCannotBeHadFailsItsCreation) {
    testsupport::HeadlessRun run("");
    initvideo();
    startinput(0);
    initobjects();
    // Fills the object table, so that buildscratch finds no room for its panel.
    for (int i = 0; i < MAXOBJECTS; ++i)
        addobject(newobject());
    scratch = {.name = "scratch", .curscreenvalue = 12, .create = buildscratch};
    // Registering succeeds because it builds nothing yet. The lack of room shows up in
    // createscreens, which returns 0 when a create step fails.
    EXPECT_EQ(registerscreen(scratch), 1);
    EXPECT_EQ(registerscreen(scratch), 0) << "a name is taken once";
    EXPECT_EQ(createscreens(), 0);
}

// Every screen has a place, however many there are, each under its own
// name, and they are built in the order they came.
TEST(ScreenRecords, AnyNumberOfScreensRegisterInOrderEachNameOnce) {
    testsupport::HeadlessRun run("");
    // Everything here is static: each record points into its name string, which must stay in
    // place, and the lambda captures nothing, so it can reach only static variables.
    static std::string names[40];
    static screen many[40];
    static std::vector<int> built;
    static int next = 0;
    for (int i = 0; i < 40; ++i) {
        names[i] = "screen " + std::to_string(i);
        many[i] = {.name = names[i].c_str(), .create = [] {
                       // Every create call adds one entry, so the size of the list tells how many
                       // screens were built. Returning 1 reports success.
                       built.push_back(next++);
                       return 1;
                   }};
        EXPECT_EQ(registerscreen(many[i]), 1) << i;
    }
    screen again{.name = "screen 7"};
    // A record without a name could not be looked up and is refused.
    screen nameless{};
    EXPECT_EQ(registerscreen(again), 0) << "a name is taken once";
    EXPECT_EQ(registerscreen(nameless), 0);
    EXPECT_EQ(findscreen("screen 39"), &many[39]);
    ASSERT_EQ(createscreens(), 1);
    EXPECT_EQ(built.size(), 40u);
    EXPECT_TRUE(std::is_sorted(built.begin(), built.end()));
}

namespace {

object* asidepanel = nullptr;
screen aside{};

// The record of this screen gives no curscreenvalue, so entering it leaves ui.curscreen at the
// value of the editor screen before it.
int buildaside() {
    const objectrow table[] = {{&asidepanel, "[Aside]", 60, 60, 1, 1, 20, 20, 14, -1, EV_KEY,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};
    return buildobjects(aside, table);
}

} // namespace

// A screen that leaves curscreen as it is goes back to the editor screen the
// user came from, whichever that was.
TEST(ScreenRecords, SwitchingBackReturnsToTheLastEditorScreen) {
    testsupport::HeadlessRun run("");
    aside = {.name = "aside", .create = buildaside};
    // Registered ahead of startscreens, so that the createscreens call in there builds it together
    // with the other two.
    registerscreen(aside);
    EXPECT_EQ(switchback(), 0) << "no editor screen yet";
    startscreens();
    for (const char* from : {"first", "second"}) {
        SCOPED_TRACE(from);
        switchscreen(from);
        // Remembered before going aside. Coming from "second" it is 11, and it must still be 11
        // while "aside" is up.
        const int value = ui.curscreen;
        switchscreen("aside");
        EXPECT_EQ(ui.curscreen, value) << "NOCURSCREEN leaves it";
        EXPECT_EQ(switchback(), 1);
        EXPECT_STREQ(currentscreen()->name, from);
        EXPECT_FALSE(isshown(asidepanel));
    }
}
