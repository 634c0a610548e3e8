/*
 * Checks getstring() by queueing scripted user steps and then calling it, comparing the returned
 * length, the edited buffer and the pixels of page 0. The steps have to be queued before the call,
 * because getstring() reads them itself and returns only when the entry is over. A look() step
 * runs its lambda while the strip is still on the screen, which is how the open entry is captured.
 * A queue normally ends with a key or press that closes the entry; if it runs out first,
 * host::scriptended is thrown.
 */
#include "input/state.h"
#include "support/dialogtesting.h"
#include "ui/popup.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace dialogtesting;

namespace {

// The program's file-name entry: at (16, 100), 25 characters wide, at most
// 29 letters: a 208 x 12 strip with the value drawn from x 16 + 2 + 8 x 12.
constexpr char prompt[] = "file name > ";
constexpr int stripx = 16;
constexpr int stripy = 100;
// The 12 prompt cells leave 25 - 12 = 13 cells for the value and its cursor, from x 114 to 217.
constexpr int valuex = stripx + 2 + 8 * 12;
constexpr int maxlen = 30;

struct Getstring : DialogTest {
    char buffer[128] = {};
    // The start text and its terminator must fit the 128 bytes of the fixture's buffer, which
    // keeps the outcome for the checks after the call.
    int enter(const char* start) {
        std::strcpy(buffer, start);
        return getstring(stripx, stripy, 25, prompt, buffer, maxlen);
    }
    void pressenter() { key(13, keyboard::SCAN_ENTER); }
    void backspace() { key(8, keyboard::SCAN_BACKSPACE); }
};

TEST_F(Getstring, ALongValueShowsItsLastCharactersAndTheCursor) {
    const std::string value = "abcdefghijklmnopqrstuvwxyz012"; // 29 characters, room 13
    const pagebytes before = page0();
    pagebytes during;
    look([&] { during = page0(); });
    pressenter();
    EXPECT_EQ(enter(value.c_str()), 29);

    EXPECT_EQ(changed(before, during), (rect{stripx, stripy, stripx + 208 - 1, stripy + 11}));
    EXPECT_TRUE(showstext(during, stripx + 2, stripy + 2, prompt, 0, 15, 12));
    // One of the 13 cells is the cursor's, so 12 characters show: skipping 29 - 12 = 17 leaves
    // "rstuvwxyz012".
    const std::string shown = value.substr(29 - 12) + "_";
    EXPECT_TRUE(showstext(during, valuex, stripy + 2, shown.c_str(), 1, 15, 15));
    // x 114 + 104 = 218 is the first pixel past the thirteenth cell.
    EXPECT_EQ(at(during, valuex + 8 * 13, stripy + 5), 15) << "nothing right of the cursor";
}

TEST_F(Getstring, TypingAndBackspaceScrollTheValue) {
    pagebytes during;
    type("0123456789ab"); // 12 characters and the cursor fill the 13 cells
    type("c");            // one more: the first character scrolls out
    look([&] { during = page0(); });
    backspace();
    backspace();
    pagebytes after;
    look([&] { after = page0(); });
    pressenter();
    EXPECT_EQ(enter(""), 11);
    EXPECT_STREQ(buffer, "0123456789a");
    EXPECT_TRUE(showstext(during, valuex, stripy + 2, "123456789abc_", 1, 15, 15));
    // Thirteen typed less two deleted leaves 11 characters, which fit again, so the "0" scrolls
    // back in. The trailing blank checks that the freed cell is cleared.
    EXPECT_TRUE(showstext(after, valuex, stripy + 2, "0123456789a_ ", 1, 15, 15));
}

TEST_F(Getstring, AcceptsByEnterOrRightPressAndCancelsByEscOrLeftPress) {
    enum ending { byenter, byright, byesc, byleft };
    // Since ".x" is typed before each ending, an accepted entry has 5 + 2 = 7 letters, while a
    // cancelled one must leave the starting text, not the edited one.
    const struct {
        const char* name;
        ending how;
        int result;
        const char* buffer;
    } cases[] = {
        {"Enter", byenter, 7, "tiles.x"},
        {"right press", byright, 7, "tiles.x"},
        {"Esc", byesc, -1, "tiles"},
        {"left press", byleft, -1, "tiles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        type(".x");
        switch (c.how) {
        case byenter:
            pressenter();
            break;
        case byright:
            click(RIGHT, 10, 10);
            break; // wherever the pointer is
        case byesc:
            key(27, keyboard::SCAN_ESC);
            break;
        case byleft:
            // This point is inside the strip, so a left press cancels even over the entry itself.
            click(LEFT, 40, 104);
            break;
        }
        EXPECT_EQ(enter("tiles"), c.result);
        EXPECT_STREQ(buffer, c.buffer);
        EXPECT_TRUE(user.steps.empty()) << "the closing release is waited for";
        // With no button down and no key flag left, the step that ended the entry cannot act again
        // on whatever reads input next.
        EXPECT_EQ(input.buttons, 0);
        EXPECT_EQ(input.eventflags & EV_KEY, 0);
    }
}

TEST_F(Getstring, LimitsAndIgnoredKeys) {
    const std::string full(maxlen - 1, 'f');
    type("g");
    pressenter();
    EXPECT_EQ(enter(full.c_str()), maxlen - 1) << "at most maxlen - 1 characters";
    EXPECT_EQ(buffer, full);

    backspace();
    key(9, keyboard::SCAN_TAB);
    key(0, keyboard::SCAN_LEFT);
    pressenter();
    EXPECT_EQ(enter(""), 0) << "Backspace on nothing, control and extended keys";
    EXPECT_STREQ(buffer, "");

    key(0xE9, 0x12); // a key beyond ASCII: the letter é, entered in UTF-8
    pressenter();
    EXPECT_EQ(enter("a"), 2);
    EXPECT_STREQ(buffer, "a\xC3\xA9");
}

// Names in UTF-8: each letter one cell, accented letters as their plain
// letters; the limit and Backspace count letters, not bytes.
TEST_F(Getstring, AccentedLettersTakeOneCellAndCountAsOne) {
    const std::string seventeen = "carte \xC3\xA9t\xC3\xA9 \xC3\xA0 \xC3\xA9.dat"; // 17 letters
    pagebytes during;
    look([&] { during = page0(); });
    pressenter();
    EXPECT_EQ(enter(seventeen.c_str()), 17);
    // Of 17 letters the first 17 - 12 = 5, "carte", scroll out. The value is 21 bytes long, so
    // counting bytes would cut it at another place.
    EXPECT_TRUE(showstext(during, valuex, stripy + 2, " ete a e.dat_", 1, 15, 15))
        << "the last 12 letters and the cursor, no hot-letter colour";

    std::string full;
    for (int i = 0; i < maxlen - 1; ++i)
        full += "\xC3\xA9"; // 29 letters, 58 bytes
    key(0xE8, 0x12);
    pressenter();
    EXPECT_EQ(enter(full.c_str()), maxlen - 1) << "no room for a thirtieth letter";
    EXPECT_EQ(buffer, full);

    letter(0x151); // ő
    backspace();
    backspace();
    letter(0x10D); // č
    pressenter();
    // The first Backspace removes the typed letter and the second the two-byte one already there;
    // "a" and the new letter make 2 letters in 3 bytes.
    EXPECT_EQ(enter("a\xC3\xA9"), 2);
    EXPECT_STREQ(buffer, "a\xC4\x8D") << "Backspace took the whole of a letter";
}

TEST_F(Getstring, EndOfInputLeavesTheEntryAndTheBufferUnchanged) {
    type("abc");
    // No step closes this entry, so the exception leaves getstring() midway; the typed letters
    // must not have reached the buffer, and the help mode must be reset all the same.
    EXPECT_THROW(enter("x"), host::scriptended);
    EXPECT_STREQ(buffer, "x");
    EXPECT_EQ(ui.helpmode, HELP_NONE);
}

TEST_F(Getstring, RefusesAFullValueOrABoxOffTheScreen) {
    const pagebytes before = page0();
    const std::string full(maxlen, 'f');
    // An accepted empty value also returns 0, so the result alone does not show a refusal; the
    // untouched screen and the zero polls below do.
    EXPECT_EQ(enter(full.c_str()), 0);
    EXPECT_EQ(buffer, full);
    std::strcpy(buffer, "x");
    EXPECT_EQ(getstring(0, 0, 40, prompt, buffer, maxlen), 0) << "328 pixels wide";
    EXPECT_EQ(getstring(-5, 0, 10, prompt, buffer, maxlen), 0);
    EXPECT_STREQ(buffer, "x");
    EXPECT_EQ(user.polls, 0);
    // A left edge of -1 from changed() means that no pixel differs.
    EXPECT_EQ(changed(before, page0()).left, -1);
}

TEST_F(Getstring, TheStripIsKeptOnTheScreenAndRestoredExactly) {
    const pagebytes before = page0();
    int mode = -1;
    pagebytes during;
    look([&] {
        mode = ui.helpmode;
        during = page0();
    });
    pressenter();
    std::strcpy(buffer, "x");
    EXPECT_EQ(getstring(300, 195, 25, prompt, buffer, maxlen), 1);
    // Placed as asked, the strip would run to x 507 and y 206. It is moved to end at (318, 198),
    // one pixel inside the 320 x 200 screen.
    EXPECT_EQ(changed(before, during), (rect{319 - 208, 187, 318, 198}));
    EXPECT_EQ(mode, HELP_GETSTRING);
    EXPECT_EQ(ui.helpmode, HELP_NONE);
    EXPECT_EQ(changed(before, page0()).left, -1);
    EXPECT_EQ(input.hidecount, 0);
}

} // namespace
