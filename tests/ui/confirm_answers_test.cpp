/*
 * Puts the yes/no question box through scripted input and checks its answer, its pixels and the
 * state it leaves. A test first queues steps with key, move, press, release and click, and ask
 * then uses them up while the question stands. A look step runs its lambda at its place in the
 * queue, which is how a test copies the page while the box is still up. The order of the queued
 * steps therefore decides what such a copy shows.
 */
#include "input/state.h"
#include "support/dialogtesting.h"
#include "ui/popup.h"
#include "ui/state.h"
#include "ui/texts.h"

#include <gtest/gtest.h>

using namespace dialogtesting;

namespace {

constexpr char question[] = "Really Quit ?";

// "Really Quit ?" measures 108 x 12, "{Y}es" 28 x 12 and "{N}o" 20 x 12: a
// 108 x 28 box centred at (106, 86), halves of 54, the button row at y 98.
constexpr int boxx = 106;
constexpr int boxy = 86;
// Both edges are inclusive, so the box covers x 106 to 213 and y 86 to 113.
constexpr int boxright = boxx + 108 - 1;
constexpr int boxbottom = boxy + 28 - 1;
constexpr int buttony = 98;
constexpr int firstx = 130;  // inside the first button's hit area, x 108 to 158
constexpr int secondx = 185; // on the second button
constexpr int buttonmidy = 104;

struct Confirm : DialogTest {
    // A hotkey of 0 asks the question with no key able to answer it.
    int ask(int hotkey = answerkey) { return confirm(question, answeryes, answerno, hotkey); }
};

TEST_F(Confirm, ReallyQuitBoxIsLaidOutToThePixel) {
    const pagebytes before = page0();
    pagebytes during;
    // Queued ahead of the key, so the copy is made after the box is drawn and before y closes it.
    look([&] { during = page0(); });
    key('y', 0x15);
    EXPECT_EQ(ask(), 1);

    // changed gives the bounding rectangle of the pixels that differ, so equality also proves that
    // nothing outside the box was touched.
    EXPECT_EQ(changed(before, during), (rect{boxx, boxy, boxright, boxbottom}));
    // The question on white, the first button green from x 108 to 157, the
    // second light red from 162 to 211, rows 98 to 110, white between them.
    EXPECT_TRUE(showstext(during, boxx + 2, boxy + 2, question, 0, 15, 11));
    // Each label is centred in its half of 54: 106 + (54 - 28) / 2 = 119 for the first and 160 +
    // (54 - 20) / 2 = 177 for the second. The extra 2 is the margin around the text.
    EXPECT_TRUE(showstext(during, 119 + 2, buttony + 2, answeryes, 0, 2, 15));
    EXPECT_TRUE(showstext(during, 177 + 2, buttony + 2, answerno, 0, 12, 15));
    // The points come in pairs on either side of the button edges, such as 107 and 108 or 157 and
    // 158, so a button one pixel too wide or too narrow fails.
    const struct {
        int x, y, colour;
    } pixels[] = {
        {107, 98, 15}, {108, 98, 2},   {157, 110, 2},  {158, 104, 15}, {161, 104, 15},
        {162, 98, 12}, {211, 110, 12}, {212, 104, 15}, {108, 111, 15}, {boxright, boxbottom, 15},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(at(during, p.x, p.y), p.colour) << p.x << ", " << p.y;
}

TEST_F(Confirm, AnswersByKeyAndByPointer) {
    enum action { keyy, keyY, enter, clickleft, clickright };
    // Small y says yes wherever the pointer is, while Y, Enter and clicks are judged by the
    // pointer's position. The hit area reaches x 158 and y 110, one column beyond the green, so
    // 159 and 111 already mean no.
    const struct {
        const char* name;
        int x, y;
        action what;
        int answer;
    } cases[] = {
        {"y anywhere", 300, 20, keyy, 1},
        {"Y over the first button", firstx, buttonmidy, keyY, 1},
        {"Y elsewhere", 300, 20, keyY, 0},
        {"Enter over the first button", firstx, buttonmidy, enter, 1},
        {"Enter over the second button", secondx, buttonmidy, enter, 0},
        {"left click on the first button", firstx, buttonmidy, clickleft, 1},
        {"right click on the first button", firstx, buttonmidy, clickright, 1},
        {"click on the second button", secondx, buttonmidy, clickleft, 0},
        {"click on the question", firstx, 90, clickleft, 0},
        {"click off the box", 20, 20, clickleft, 0},
        {"first hit area, left edge", 108, buttony, clickleft, 1},
        {"first hit area, right edge", 158, buttony + 12, clickleft, 1},
        {"just right of the hit area", 159, buttonmidy, clickleft, 0},
        {"just below the hit area", firstx, buttony + 13, clickleft, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        move(c.x, c.y);
        switch (c.what) {
        case keyy:
            key('y', 0x15);
            break;
        case keyY:
            key('Y', 0x15);
            break;
        case enter:
            key(13, keyboard::SCAN_ENTER);
            break;
        case clickleft:
            press(LEFT);
            release(LEFT);
            break;
        case clickright:
            press(RIGHT);
            release(RIGHT);
            break;
        }
        EXPECT_EQ(ask(), c.answer);
        // The cases share one fixture, so a step left over here would become input to the next
        // question.
        EXPECT_TRUE(user.steps.empty());
    }
}

TEST_F(Confirm, TheReleaseDecidesAndThePressedButtonIsHighlighted) {
    // Pressed on the second button, released over the first: yes.
    pagebytes pressed;
    move(secondx, buttonmidy);
    press(LEFT);
    look([&] { pressed = page0(); });
    move(firstx, buttonmidy);
    release(LEFT);
    EXPECT_EQ(ask(), 1);
    // A pressed button swaps its colours: the ground turns from 12 to 15 and the label is written
    // in 12. The other button keeps its ground of 2.
    EXPECT_EQ(at(pressed, 162, 98), 15);
    EXPECT_TRUE(showstext(pressed, 179, 100, answerno, 12, 15, 0));
    EXPECT_EQ(at(pressed, 108, 98), 2);

    // Pressed on the first, released elsewhere: highlighted, but no.
    move(firstx, buttonmidy);
    press(LEFT);
    look([&] { pressed = page0(); });
    move(300, 20);
    release(LEFT);
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(at(pressed, 108, 98), 15);
    EXPECT_TRUE(showstext(pressed, 121, 100, answeryes, 2, 15, 0));
    EXPECT_EQ(at(pressed, 162, 98), 12);
}

TEST_F(Confirm, WaitsForTheOpeningPressToEndAndSwallowsTheClosingRelease) {
    press(LEFT);
    // Taking the press in before the question starts makes it an old press that ask finds still
    // held.
    pollinput(); // the press that led to the question is still held
    const pagebytes before = page0();
    pagebytes whileheld;
    pagebytes afterrelease;
    look([&] { whileheld = page0(); });
    move(firstx, buttonmidy); // over yes, but this press is not an answer
    release(LEFT);
    look([&] { afterrelease = page0(); });
    click(LEFT, secondx, buttonmidy);
    EXPECT_EQ(ask(), 0);
    // A left edge of -1 means that no pixel differs.
    EXPECT_EQ(changed(before, whileheld).left, -1) << "drawn before the release";
    EXPECT_EQ(changed(before, afterrelease), (rect{boxx, boxy, boxright, boxbottom}));
    // The closing click must be used up whole, or the caller would take its press or release as an
    // event of its own.
    EXPECT_EQ(input.buttons, 0);
    EXPECT_EQ(input.eventflags & (EV_LPRESS | EV_RPRESS), 0);
}

TEST_F(Confirm, WithoutAHotKeyKeysAreThrownAway) {
    key('y', 0x15);
    key(13, keyboard::SCAN_ENTER);
    click(LEFT, secondx, buttonmidy);
    // The y comes before the click and would have given 1, so the 0 shows that it was dropped and
    // the click decided.
    EXPECT_EQ(ask(0), 0);
    EXPECT_TRUE(user.steps.empty());
}

TEST_F(Confirm, TheScreenIsRestoredExactlyAndHelpModeComesBack) {
    ui.helpmode = HELP_OBJECT;
    const pagebytes before = page0();
    int during = -1;
    look([&] { during = ui.helpmode; });
    click(LEFT, secondx, buttonmidy);
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(during, HELP_CONFIRM);
    EXPECT_EQ(ui.helpmode, HELP_OBJECT);
    EXPECT_EQ(changed(before, page0()).left, -1);
    EXPECT_EQ(input.hidecount, 0);
}

TEST_F(Confirm, EndOfInputLeavesTheQuestionWithHelpModeRestored) {
    ui.helpmode = HELP_OBJECT;
    // The steps run out at once and the exception passes through confirm, so the help mode has to
    // be put back during unwinding too.
    EXPECT_THROW(ask(), host::scriptended);
    EXPECT_EQ(ui.helpmode, HELP_OBJECT);
}

TEST_F(Confirm, AQuestionTooWideForTheScreenIsNotAsked) {
    const pagebytes before = page0();
    const std::string wide(40, 'x'); // 8 x 40 + 4 = 324 pixels
    EXPECT_EQ(confirm(wide.c_str(), answeryes, answerno, answerkey), 0);
    const std::string tall(24, '\n'); // 25 lines: 204 pixels, plus the buttons
    EXPECT_EQ(confirm(tall.c_str(), answeryes, answerno, answerkey), 0);
    // No polls means the size is checked before any input is read, and the refusal counts as a no.
    EXPECT_EQ(user.polls, 0);
    EXPECT_EQ(changed(before, page0()).left, -1);
}

} // namespace
