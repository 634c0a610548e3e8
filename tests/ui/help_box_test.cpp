/*
 * Checks the F1 help box in the main loop, in the dialogs and in a pop-up menu: which text it
 * shows, where it stands and that closing it puts the screen back. Tests queue their steps first,
 * then run() or a modal call such as confirm() takes them in order, with look() steps copying the
 * page at chosen moments. The expected place of a box is worked out from its text by helpbox(),
 * and the copies from before, during and after are compared. The step that closes a box must be
 * used up by it and not reach what lies underneath.
 */
#include "input/state.h"
#include "support/dialogtesting.h"
#include "tileeditor/helptexts.h"
#include "ui/menu.h"
#include "ui/popup.h"
#include "ui/state.h"
#include "ui/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

using namespace dialogtesting;

namespace {

constexpr int areax = 100; // over the message area
constexpr int areay = 193;

// The help box: centred, 8 pixels a character and a line, plus 4.
rect helpbox(const std::string& text) {
    // Starts at 1 because a text without a line break still fills one line.
    int lines = 1;
    int longest = 0;
    int length = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            length = 0;
        } else {
            // Counts bytes, so a hot letter marked with bit 7 takes one cell like a plain one.
            longest = std::max(longest, ++length);
        }
    }
    // For the message area text, 28 characters and 4 lines give 228 x 36, so the box runs from
    // (160 - 114, 100 - 18) = (46, 82) to (273, 117), edges included.
    const int w = 8 * longest + 4;
    const int h = 8 * lines + 4;
    return {160 - w / 2, 100 - h / 2, 160 - w / 2 + w - 1, 100 - h / 2 + h - 1};
}

std::string title(const char* text) {
    // The text must contain a line break, since strchr() supplies the end of the range.
    return std::string(text, std::strchr(text, '\n'));
}

// Whether only the box and the message line differ.
bool onlychanged(const pagebytes& a, const pagebytes& b, const rect& box) {
    // Rows from 188 down are left out because the closing hint is written there while a box is
    // open.
    for (int y = 0; y < 188; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool inbox = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
            if (!inbox && at(a, x, y) != at(b, x, y)) return false;
        }
    return true;
}

struct Help : DialogTest {
    // Runs the main loop over the queued steps; a final Esc ends it.
    void run() {
        // Steps are taken in the order queued, so a test must queue its own before calling run().
        key(27, keyboard::SCAN_ESC);
        mainloop();
        EXPECT_TRUE(user.steps.empty());
    }
};

TEST_F(Help, F1OverAnObjectShowsItsTextAndTheScreenComesBackExactly) {
    const rect box = helpbox("[Message Area]\n\nThis is where short messages\nare displayed.");
    // Fixed numbers here check helpbox() itself before the other tests lean on it.
    ASSERT_EQ(box, (rect{46, 82, 273, 117}));
    const pagebytes before = page0();
    pagebytes during;
    move(areax, areay);
    f1();
    look([&] { during = page0(); });
    click(LEFT, areax, areay);
    run();

    // The outermost pixels are the frame in colour 14; one pixel further in, the background is
    // colour 1.
    EXPECT_EQ(at(during, box.left, box.top), 14);
    EXPECT_EQ(at(during, box.right, box.bottom), 14);
    EXPECT_EQ(at(during, box.left + 1, box.top + 1), 1);
    EXPECT_TRUE(showstext(during, box.left + 2, box.top + 2, "[Message Area]", 14, 1, 2));
    EXPECT_TRUE(showstext(during, box.left + 2, box.top + 2 + 16, "This is where short messages",
                          14, 1, 2));
    // The hint is centred on x 158 at 4 pixels a character to each side, so 20 characters start at
    // x 78.
    EXPECT_TRUE(showstext(during, 158 - 4 * 20, 191, helpclosehint, 10, 1, 2));
    EXPECT_TRUE(onlychanged(before, during, box));
    EXPECT_EQ(changed(before, page0()).left, -1);
    EXPECT_EQ(input.hidecount, 0);
}

TEST_F(Help, F1OverTheBackgroundExplainsHowToGetHelp) {
    const rect box = helpbox(helpnoobject);
    ASSERT_EQ(box, (rect{38, 90, 281, 109}));
    pagebytes during;
    move(300, 20);
    f1();
    look([&] { during = page0(); });
    key(' ', keyboard::SCAN_SPACE); // a key closes the box too
    run();
    EXPECT_TRUE(showstext(during, 40, 92, "You can get help on any object", 14, 1, 2));
    EXPECT_TRUE(showstext(during, 40, 100, "by pointing and pressing F1.", 14, 1, 2));
    EXPECT_EQ(at(during, box.right, box.bottom), 14);
}

TEST_F(Help, F1InsideConfirmExplainsTheDialogAndReturnsToIt) {
    pagebytes question;
    pagebytes helpshown;
    pagebytes afterhelp;
    look([&] { question = page0(); });
    f1();
    look([&] { helpshown = page0(); });
    click(LEFT, 130, 104); // on "Yes": closes the help, does not answer
    look([&] { afterhelp = page0(); });
    click(LEFT, 185, 104);
    // Taken before confirm() draws anything. The look() steps above are written earlier but run
    // only inside the call.
    const pagebytes before = page0();
    // The 0 comes from the click at (185, 104), the one step left for the question once the help
    // is closed.
    EXPECT_EQ(confirm("Really Quit ?", answeryes, answerno, answerkey), 0);
    EXPECT_TRUE(user.steps.empty());

    const rect box = helpbox(helpconfirm);
    EXPECT_TRUE(showstext(helpshown, box.left + 2, box.top + 2, "[confirm]", 14, 1, 2));
    EXPECT_TRUE(showstext(helpshown, box.left + 2, box.top + 18, "select one of the", 14, 1, 2));
    EXPECT_TRUE(onlychanged(question, helpshown, box));
    EXPECT_EQ(changed(question, afterhelp).left, -1);
    EXPECT_EQ(changed(before, page0()).left, -1);
}

TEST_F(Help, F1InsideGetstringExplainsTheEntry) {
    char buffer[31] = "tiles.dat";
    pagebytes helpshown;
    f1();
    look([&] { helpshown = page0(); });
    key(' ', keyboard::SCAN_SPACE);
    key(13, keyboard::SCAN_ENTER);
    // A result of 9 is the length of "tiles.dat"; a space let through would have made it 10.
    EXPECT_EQ(getstring(16, 100, 25, "file name > ", buffer, 30), 9);
    EXPECT_STREQ(buffer, "tiles.dat") << "the key that closed the help is not typed";
    const rect box = helpbox(helpgetstring);
    EXPECT_TRUE(showstext(helpshown, box.left + 2, box.top + 2, "[getstring]", 14, 1, 2));
}

TEST_F(Help, F1WithAButtonHeldIsAnOrdinaryKey) {
    // In this mode F1 over an object would normally open help, which leaves the held button as the
    // reason it does not.
    ui.helpmode = HELP_OBJECT;
    const pagebytes before = page0();
    press(LEFT);
    f1();
    pollinput();
    pollinput();
    EXPECT_EQ(input.eventflags, EV_KEY);
    // F1 has no character code, so it arrives as its scan code 59, negated.
    EXPECT_EQ(input.eventkey, -59);
    EXPECT_EQ(changed(before, page0()).left, -1);
    EXPECT_TRUE(user.steps.empty());
}

TEST_F(Help, F1InsideTheHelpBoxClosesItAndOpensNoOther) {
    const pagebytes before = page0();
    move(areax, areay);
    f1();
    f1();
    // If the second F1 opened another box, the Esc queued by run() would be spent on closing it
    // instead of ending the loop.
    run();
    EXPECT_EQ(changed(before, page0()).left, -1);
}

TEST_F(Help, InModesWithoutHelpF1IsSwallowed) {
    const pagebytes before = page0();
    for (int mode : {HELP_NONE, HELP_DRAG, HELP_MENU}) {
        SCOPED_TRACE(mode);
        ui.helpmode = mode;
        f1();
        // F1 is neither acted on nor passed on: the poll reports no event and no key remains for
        // the caller.
        EXPECT_EQ(pollinput(), 0);
        EXPECT_EQ(input.eventkey, 0);
    }
    EXPECT_EQ(changed(before, page0()).left, -1);
}

TEST_F(Help, F1InAPopupMenuExplainsTheMenu) {
    // The literals are split because a hex escape takes in every hex digit that follows, and the
    // "a" of "ave" is one. 0xD3 is "S" (0x53) with bit 7 set, the mark of a hot letter.
    static const char* const labels[] = {"\xD3"
                                         "ave",
                                         "\xCC"
                                         "oad"};
    menu* file = newmenu(200, 40, 1, 2, labels, {12, 15, 1, 1}, nullptr);
    ASSERT_NE(file, nullptr);
    const char* text = filemenuhelp;
    file->object->help = text;
    ASSERT_EQ(title(text), "[File Menu]");
    const rect box = helpbox(text);

    const pagebytes before = page0();
    pagebytes helpshown;
    f1();
    look([&] { helpshown = page0(); });
    click(LEFT, 300, 20); // closes the help; the menu stays open
    key('q', 0x10);       // no hot key: closes the menu
    EXPECT_EQ(popupmenu(file), -1);
    // A click that closed the menu would also give -1, but would leave the later key in the queue.
    // The empty queue shows that the menu was still open after the help.
    EXPECT_TRUE(user.steps.empty());
    EXPECT_TRUE(showstext(helpshown, box.left + 2, box.top + 2, "[File Menu]", 14, 1, 2));
    EXPECT_EQ(changed(before, page0()).left, -1);
}

TEST_F(Help, WhatTheMessageLineShowedComesBack) {
    reportmessage("save completed");
    holdmessage(); // keeps it through F1 and the closing click
    move(300, 20);
    f1();
    click(LEFT, 300, 20);
    run();
    // The closing hint is written over this line while the box is open, so the held message has to
    // be drawn again. Its 14 characters start at x 158 - 56 = 102.
    EXPECT_TRUE(showstext(page0(), 158 - 4 * 14, 191, "save completed", 10, 1, 2));
    EXPECT_EQ(ui.messagetext, std::string("save completed"));
}

} // namespace
