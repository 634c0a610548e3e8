/*
 * Drives an eight-item menu with scripted mouse and keyboard input and no real window, then checks
 * which items ran and what the screen shows. The script is handed to a HeadlessRun before
 * startmainmenu sets up video, input and the menu, and runmainloop then plays it until Esc ends
 * the loop. The callback, the default handler and the idle hook leave their findings in variables
 * shared by the tests. Screen checks go through itemmismatch, which works out where a label must
 * stand.
 */
#include "display/video.h"
#include "input/input.h"
#include "input/pointer.h"
#include "input/state.h"
#include "support/glyphcheck.h"
#include "support/headless.h"
#include "ui/draw.h"
#include "ui/mainloop.h"
#include "ui/menu.h"
#include "ui/object.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tile editor's main menu: 2 x 4 items of 48 x 10 at the right edge,
// so item (c, r) has its top-left at (223 + 48c, 10r).
const char* const mainlabels[] = {"\xC6"
                                  "ile",
                                  "\xD5"
                                  "ndo",
                                  "\xCDore",
                                  " \xDAoom",
                                  "Ma\xF0",
                                  "\xD4ools",
                                  "\xC8ues",
                                  "\xCFptns"};
// Text colour, ground colour and the colour of the marked letter, in the order newmenu and
// textmismatch take them.
constexpr int FG = 12;
constexpr int BG = 14;
constexpr int HOT = 4;

// Items in the order their callback ran, so a test can check the sequence as well as the set.
std::vector<int> chosen;
std::vector<int> defaultkeys;
int highlightseen = 0;

// The item number counts along the rows: column + 2 * row.
int recordchoice(menu*, int item) {
    chosen.push_back(item);
    return 0;
}

// Notes the key before passing the event on, so the record does not depend on what defaulthandler
// does with it. A key the menu uses itself does not get here, which is how the hot key test tells
// the two apart.
void recordingdefault(int flags) {
    if (flags & EV_KEY) defaultkeys.push_back(input.eventkey);
    defaulthandler(flags);
}

// Text position of item (c, r) of the main menu.
int textx(int c, const char* label) {
    // Centres the label in its 48-pixel cell: half the cell less 4 pixels a character, plus 1.
    // "Ma\xF0" in column 0 has three characters, so it starts at 223 + 24 - 12 + 1 = 236. The
    // marked letter is one byte and counts as one character.
    return 223 + 48 * c + 24 - 4 * static_cast<int>(std::string(label).size()) + 1;
}
int texty(int r) {
    return 10 * r + 2;
}

// Gives an empty string when the item looks as expected, otherwise a description of the
// difference, so tests compare it with "" and get the reason in the failure message.
std::string itemmismatch(int c, int r, int fg, int bg, int hot) {
    const char* label = mainlabels[c + 2 * r];
    return textmismatch(0, textx(c, label), texty(r), label, fg, bg, hot);
}

// While the left button is held: whether item (0, 0) shows highlighted.
void watchhighlight(int) {
    // A highlighted item has text and ground colours swapped, and its marked letter loses its own
    // colour. The flag stays set once seen, because the highlight is gone again by the time the
    // loop ends.
    if ((input.buttons & 1) && itemmismatch(0, 0, BG, FG, BG).empty()) highlightseen = 1;
}

// Video, input and the object table must be set up before the menu is made and shown. x = 319 asks
// for the right edge: two 48-pixel columns and a closing line are 97 wide, so the menu lands at
// 320 - 97 = 223.
menu* startmainmenu() {
    initvideo();
    startinput(0);
    initobjects();
    menu* m = newmenu(319, 0, 2, 4, mainlabels, {FG, BG, HOT, 12}, recordchoice);
    showobject(m->object);
    showpointer();
    setdefaulthandler(recordingdefault);
    return m;
}

void runmainloop() {
    // True means the script ran out with the loop still running; false means the loop returned by
    // itself.
    bool ended = testsupport::untilscriptends([] { mainloop(); });
    EXPECT_FALSE(ended) << "Esc should have ended the main loop";
}

} // namespace

TEST(MenuSelect, MenuObjectIsLaidOutFromItsLongestLabel) {
    testsupport::HeadlessRun run("");
    menu* m = startmainmenu();
    ASSERT_NE(m, nullptr);
    // The longest labels have five characters: 5 * 8 pixels and 8 to spare make 48.
    EXPECT_EQ(m->object->cellwidth, 48);
    EXPECT_EQ(m->object->cellheight, 10);
    EXPECT_EQ(m->object->x, 223);
    EXPECT_EQ(m->object->y, 0);
    EXPECT_EQ(m->object->eventmask, EV_LPRESS | EV_RPRESS | EV_KEY);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(itemmismatch(i % 2, i / 2, FG, BG, HOT), "") << "item " << i;
}

TEST(MenuSelect, ClickRunsTheCallbackOfTheItemUnderThePointer) {
    // (280, 15) is column (280 - 223) / 48 = 1, row 1, so item 3; (230, 35) is column 0, row 3, so
    // item 6. Either button chooses. The last move takes the pointer off the items before their
    // pixels are compared.
    testsupport::HeadlessRun run("click left 280 15\nclick right 230 35\nmove 100 100\nkey Esc\n");
    startmainmenu();
    runmainloop();
    EXPECT_EQ(chosen, (std::vector<int>{3, 6}));
    EXPECT_EQ(itemmismatch(1, 1, FG, BG, HOT), "");
    EXPECT_EQ(itemmismatch(0, 3, FG, BG, HOT), "");
}

TEST(MenuSelect, HotKeyIsTheLowerCaseLetterOnly) {
    // The pointer rests on item 0 throughout, yet "p" runs item 4: a hot key works for the whole
    // menu. "F" and Esc match no item and go on to the default handler.
    testsupport::HeadlessRun run("move 230 5\nkey F\nkey f\nkey p\nkey Esc\n");
    startmainmenu();
    runmainloop();
    EXPECT_EQ(chosen, (std::vector<int>{0, 4}));
    EXPECT_EQ(defaultkeys, (std::vector<int>{'F', 27}));
}

TEST(MenuSelect, ReleaseOverAnotherItemRunsNoCallbackAndRestoresTheItem) {
    // The press is on item (0, 0) and the release on item (1, 2). The wait between them gives the
    // idle hook a chance to see the highlight.
    testsupport::HeadlessRun run("move 225 1\npress left\nwait 2\nmove 280 25\nrelease left\n"
                                 "move 100 100\nkey Esc\n");
    startmainmenu();
    setidlehook(watchhighlight);
    runmainloop();
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(highlightseen, 1);
    EXPECT_EQ(itemmismatch(0, 0, FG, BG, HOT), "");
    EXPECT_EQ(itemmismatch(1, 2, FG, BG, HOT), "");
}

TEST(MenuSelect, MenuHotKeyFindsColumnAndRow) {
    testsupport::HeadlessRun run("");
    menu* m = startmainmenu();
    // Starting from -1, which is no valid column or row, shows that the call really filled them
    // in.
    int col = -1;
    int row = -1;
    EXPECT_EQ(menuhotkey(m, 'o', col, row), 1);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 3);
    // The upper-case letter, a negative key code and 0 all match no item.
    EXPECT_EQ(menuhotkey(m, 'O', col, row), 0);
    EXPECT_EQ(menuhotkey(m, -59, col, row), 0);
    EXPECT_EQ(menuhotkey(m, 0, col, row), 0);
}

TEST(MenuSelect, TenMenusAtMost) {
    testsupport::HeadlessRun run("");
    initobjects();
    const char* const labels[] = {"a"};
    for (int i = 0; i < MAXMENUS; ++i)
        EXPECT_NE(newmenu(0, 0, 1, 1, labels, {1, 2, 3, -1}, nullptr), nullptr);
    // The refused menu uses up no object id: the next id is still one past the last menu that was
    // made.
    EXPECT_EQ(newmenu(0, 0, 1, 1, labels, {1, 2, 3, -1}, nullptr), nullptr);
    EXPECT_EQ(ui.nextobjectid, MAXMENUS + 1);
}
