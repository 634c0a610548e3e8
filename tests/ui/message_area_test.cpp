/*
 * Posts short texts and reads the screen back to see whether the message area shows them or its
 * standing prompt. A message takes the prompt's place until a press, a key or an empty text ends
 * it. While the area is held, showmessage does not change what is seen but reportmessage does. The
 * tests check the drawn text and the state in ui separately, because the recorded text can differ
 * from the one on the screen.
 */
#include "support/dialogtesting.h"
#include "ui/draw.h"
#include "ui/state.h"
#include "ui/texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace dialogtesting;

namespace {

// The area's cell spans x 1 to 312, y 189 to 198, inside a white border from
// (0, 188) to (313, 199); a text of n characters is centred from
// x = 1 + 156 - 4n + 1, y = 189 + 5 - 3.
int textx(const char* text) {
    // The sum works out as 158 - 4n: a text of 38 characters starts at x = 6 and its last cell
    // ends at x = 309.
    return 158 - 4 * static_cast<int>(std::strlen(text));
}
constexpr int texty = 191;

// Takes a fresh copy of the page on each call, so the answer is for the screen as the latest step
// left it.
bool areashows(const char* text) {
    return showstext(page0(), textx(text), texty, text, 10, 1, 2);
}

using Message = DialogTest;

TEST_F(Message, TheAreaShowsTheStandingPromptInItsBorder) {
    const pagebytes s = page0();
    EXPECT_TRUE(areashows(standingprompt));
    EXPECT_EQ(at(s, 0, 188), 15);
    EXPECT_EQ(at(s, 313, 199), 15);
    EXPECT_EQ(at(s, 1, 189), 1);
    EXPECT_EQ(at(s, 312, 198), 1);
    // x = 314 is the first column past the border. The pattern there is 16 + (2198 + 2535) % 240 =
    // 189, so a border drawn one pixel too wide would show up.
    EXPECT_EQ(at(s, 314, 195), 16 + (314 * 7 + 195 * 13) % 240) << "the pattern right of it";
    EXPECT_TRUE(isshown(ui.messagearea));
    // At rest the area is shown but not active.
    EXPECT_EQ(ui.messagearea->flags & OB_ACTIVE, 0u);
    EXPECT_EQ(ui.messageshowing, 0);
}

TEST_F(Message, ALongMessageIsCutAt38Characters) {
    const std::string text(50, 'm');
    const std::string copy = text;
    showmessage(text.c_str());
    EXPECT_TRUE(areashows(text.substr(0, 38).c_str()));
    // x = 6 + 8 * 38 = 310 is where a 39th character would begin; it must still have the ground
    // colour.
    EXPECT_EQ(at(page0(), textx(text.substr(0, 38).c_str()) + 8 * 38, texty + 3), 1);
    // The cut is made in the drawing alone: the caller's string is unchanged, and the recorded
    // message is still the full 50 characters.
    EXPECT_EQ(text, copy);
    EXPECT_EQ(ui.messagetext, text.c_str());
}

TEST_F(Message, AMessageStaysUntilTheNextPressOrKey) {
    // 1 and 2 are the button numbers given to press and release; 3 stands for a key instead.
    const struct {
        const char* name;
        int ending;
    } cases[] = {{"left press", 1}, {"right press", 2}, {"key", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reportmessage("save completed");
        // Pointer moves and polls without a press must leave the message standing.
        move(20, 20);
        move(40, 30);
        pollinput();
        pollinput();
        EXPECT_TRUE(areashows("save completed"));
        if (c.ending == 3)
            key('q', 0x10);
        else
            press(c.ending);
        pollinput();
        EXPECT_TRUE(areashows(standingprompt));
        EXPECT_EQ(ui.messageshowing, 0);
        // Lets the button go, so that the next case starts with no button held and its press
        // counts as a new one.
        if (c.ending != 3) {
            release(c.ending);
            pollinput();
        }
    }
}

TEST_F(Message, EmptyOrNoTextBringsBackThePrompt) {
    // The cast gives both list elements the type const char*; a bare nullptr would leave the list
    // without a common type. Posting "x" first makes sure there is a message to take away.
    for (const char* text : {"", static_cast<const char*>(nullptr)}) {
        showmessage("x");
        showmessage(text);
        EXPECT_TRUE(areashows(standingprompt));
        EXPECT_EQ(ui.messageshowing, 0);
    }
}

// Holding turns away showmessage but not reportmessage, and it also stops a press from ending the
// message. After releasemessage, showmessage works as before.
TEST_F(Message, WhileHeldOnlyReportsGetThrough) {
    showmessage("loaded");
    holdmessage();
    showmessage("colour 3");
    EXPECT_TRUE(areashows("loaded"));
    reportmessage("saved");
    EXPECT_TRUE(areashows("saved"));
    press(LEFT);
    pollinput();
    EXPECT_TRUE(areashows("saved")) << "the press does not bring back the prompt";
    releasemessage();
    showmessage("colour 4");
    EXPECT_TRUE(areashows("colour 4"));
}

TEST_F(Message, TextsAreRecordedWhileTheAreaIsOffTheScreen) {
    hideobject(ui.messagearea);
    holdmessage();
    // The text is recorded although the area is both hidden and held, so ui.messagetext alone does
    // not tell what is on the screen.
    showmessage("while hidden");
    EXPECT_EQ(ui.messagetext, std::string("while hidden"));
    releasemessage();
    enableobject(ui.messagearea);
    EXPECT_TRUE(areashows(standingprompt)) << "a whole redraw shows the prompt";
}

} // namespace
