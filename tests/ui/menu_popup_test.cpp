/*
 * Plays written scripts of clicks and keys against a pop-up menu of three items and checks what it
 * returns and what it leaves on the screen. The HeadlessRun with its script must exist before
 * startfilemenu() sets up video, input and objects, paints a pattern and makes the menu.
 * runpopup() then keeps popupmenu() going until it closes, while fileselect() is called for each
 * chosen item and notes what it sees in the globals below. The tests read those notes afterwards
 * and compare the screen with the pattern.
 */
#include "display/primitives.h"
#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "support/glyphcheck.h"
#include "support/headless.h"
#include "support/pointtext.h"
#include "tileeditor/state.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/menu.h"
#include "ui/object.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A pop-up of three items at (40, 30), 1 x 3, 80 x 10 each (longest label 9
// bytes): item r has its top-left at (40, 30 + 10r); with the grid 81 x 31.
char tilesitem[] = "* \xD4iles  ";
// The first entry points to a writable array, so a marker changed by fileselect() shows up in the
// menu without making a new one.
const char* const filelabels[] = {tilesitem,
                                  "\xD3"
                                  "ave",
                                  "\xD1UIT"};
constexpr int FG = 12;
constexpr int BG = 15;
constexpr int HOT = 1;
// SAVED and QUIT differ from the item numbers 0 to 2 and from -1, so a result can be traced to the
// callback's return value.
constexpr int SAVED = 42;
constexpr int QUIT = 7;

int toggles = 0;
std::string seenwhileopen;
// Stays -1 as long as fileselect() has not run, which the closing tests use as proof that nothing
// was chosen.
int helpmodeseen = -1;
object* currentseen = nullptr;

// Returning -1 keeps the menu open; any other value closes it and becomes the result of
// popupmenu().
int fileselect(menu*, int item) {
    helpmodeseen = ui.helpmode;
    currentseen = ui.currentobject;
    switch (item) {
    case 0:
        ++toggles;
        settogglelabel(tilesitem, !togglelabelon(tilesitem));
        return -1;
    case 1: {
        // The menu is still open: the toggled item shows its new marker.
        int tx = 40 + 40 - 4 * 9 + 1;
        // The label is centred: left edge 40, plus half the width of 80, less 4 pixels for each of
        // 9 characters, plus 1, is x 45.
        seenwhileopen = textmismatch(0, tx, 32, tilesitem, FG, BG, HOT);
        return SAVED;
    }
    default:
        return QUIT;
    }
}

// A patterned screen, so that what the pop-up restores can be checked.
int pattern(int x, int y) {
    // Values run from 16 to 215, clear of the menu's own colours, so leftover menu pixels cannot
    // pass for the pattern. At (40, 30) it is 16 + 370 % 200 = 186.
    return 16 + (x * 7 + y * 3) % 200;
}

void paintpattern() {
    // Hidden during the painting so that the pointer's image does not get mixed up with the new
    // pixels.
    hidepointer();
    for (int y = 20; y < 80; ++y)
        for (int x = 30; x < 150; ++x)
            drawpixel(x, y, pattern(x, y));
    showpointer();
}

std::string patternmismatch() {
    for (int y = 20; y < 80; ++y)
        for (int x = 30; x < 150; ++x)
            if (testsupport::shownpixel(x, y) != pattern(x, y)) return testsupport::pointtext(x, y);
    return {};
}

menu* startfilemenu() {
    initvideo();
    startinput(0);
    initobjects();
    showpointer();
    paintpattern();
    return newmenu(40, 30, 1, 3, filelabels, {FG, BG, HOT, 1}, fileselect);
}

int runpopup(menu* m) {
    // No item returns -99, so a menu that never finished is told apart from one closed with -1.
    int result = -99;
    bool ended = testsupport::untilscriptends([&] { result = popupmenu(m); });
    EXPECT_FALSE(ended) << "the menu should have closed before the script ended";
    return result;
}

} // namespace

TEST(PopupMenu, ReturnsTheChosenItemsValueAndRestoresTheScreen) {
    // y 45 is in row (45 - 30) / 10 = 1, the item that returns SAVED.
    testsupport::HeadlessRun run("move 200 150\nclick left 60 45\nmove 200 150\n");
    menu* m = startfilemenu();
    EXPECT_EQ(runpopup(m), SAVED);
    testsupport::playscript(); // the pointer moves off the restored area
    EXPECT_EQ(patternmismatch(), "");
    EXPECT_EQ(isshown(m->object), 0u);
    EXPECT_EQ(helpmodeseen, HELP_POPUPMENU);
    EXPECT_EQ(currentseen, m->object);
    EXPECT_EQ(ui.helpmode, HELP_NONE);
}

TEST(PopupMenu, ToggleReturningMinusOneKeepsItOpenWithTheNewMarker) {
    testsupport::HeadlessRun run("click left 60 35\nkey t\nmove 200 150\nkey s\n");
    menu* m = startfilemenu();
    EXPECT_EQ(runpopup(m), SAVED);
    // The click at y 35 and the key "t" both reach item 0, and two toggles bring the marker back
    // to "*".
    EXPECT_EQ(toggles, 2);
    EXPECT_EQ(tilesitem[0], '*');
    EXPECT_EQ(seenwhileopen, "");
    EXPECT_EQ(patternmismatch(), "");
}

TEST(PopupMenu, SingleToggleShowsTheMarkerOff) {
    testsupport::HeadlessRun run("key t\nkey s\nmove 200 150\n");
    menu* m = startfilemenu();
    EXPECT_EQ(runpopup(m), SAVED);
    EXPECT_EQ(tilesitem[0], ' ');
    EXPECT_EQ(seenwhileopen, "");
}

class PopupMenuClosing : public testing::TestWithParam<const char*> {};

TEST_P(PopupMenuClosing, PressOutsideOrAnyOtherKeyClosesWithNothingChosen) {
    testsupport::HeadlessRun run(GetParam());
    menu* m = startfilemenu();
    EXPECT_EQ(runpopup(m), -1);
    EXPECT_EQ(helpmodeseen, -1);
    EXPECT_EQ(patternmismatch(), "");
    EXPECT_EQ(input.eventkey, 0);
    EXPECT_EQ(isshown(m->object), 0u);
}

// "T" is here because hot keys are matched by case: "t" toggles the first item, while the capital
// closes the menu.
INSTANTIATE_TEST_SUITE_P(Scripts, PopupMenuClosing,
                         testing::Values("click left 10 10\n", "key x\n", "key T\n", "key Esc\n",
                                         "key F1\n"));

TEST(PopupMenu, ReleaseOverAnotherItemKeepsItOpen) {
    // The press is on row 0 and the release on row 2. Neither item is chosen, so the key "q" still
    // finds the menu open.
    testsupport::HeadlessRun run("move 60 35\npress left\nmove 60 55\nrelease left\nkey q\n"
                                 "move 200 150\n");
    menu* m = startfilemenu();
    EXPECT_EQ(runpopup(m), QUIT);
    EXPECT_EQ(toggles, 0);
    testsupport::playscript();
    EXPECT_EQ(patternmismatch(), "");
}

namespace {

// Ends the main loop on any key that gets this far, then clears it so that it is not handled
// again.
void quitter(int flags) {
    if (flags & EV_KEY) quitmainloop();
    clearkey();
}

// A menu callback gets only its own menu and an item number, so the pop-up to open is passed
// through this global.
menu* filemenu = nullptr;

int opensfilemenu(menu*, int) {
    return popupmenu(filemenu);
}

} // namespace

TEST(PopupMenu, OpenedFromAMenuThatStaysOnTheScreen) {
    // A one-item bar at (200, 0) opens the pop-up; its result goes nowhere.
    testsupport::HeadlessRun run("click left 210 5\nclick left 60 45\nmove 200 150\nkey z\n");
    menu* file = startfilemenu();
    filemenu = file;
    const char* const barlabels[] = {"\xC6"
                                     "ile"};
    menu* bar = newmenu(200, 0, 1, 1, barlabels, {FG, 14, HOT, 12}, opensfilemenu);
    showobject(bar->object);
    setdefaulthandler(quitter);
    // The first click opens the pop-up from the bar and the second chooses from it; the "z" then
    // reaches quitter() because the pop-up has closed.
    bool ended = testsupport::untilscriptends([] { mainloop(); });
    EXPECT_FALSE(ended);
    EXPECT_EQ(helpmodeseen, HELP_POPUPMENU);
    EXPECT_EQ(currentseen, file->object);
    EXPECT_EQ(patternmismatch(), "");
    EXPECT_EQ(isshown(bar->object), OB_SHOWN);
}
