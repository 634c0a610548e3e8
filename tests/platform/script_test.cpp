/*
 * Parses headless scripts from text and checks the list of steps they become. One line may give
 * several steps, as click, drag and type do, or none, as comments, blank lines and "wait 0" do. A
 * step carries its kind and the values that kind needs, such as a position, a button or a key.
 * Parsing is all or nothing: a mistake puts a message in the error string and leaves the caller's
 * list as it was.
 */
#include "platform/host/script.h"
#include "platform/keyboard/keyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using headless::scriptstep;
using headless::stepkind;
using headless::steplist;

namespace {

// For scripts that must be valid: a failure is recorded with the parser's message, and the test
// goes on with whatever is in the list.
steplist parse(const std::string& text) {
    steplist s;
    std::string error;
    EXPECT_TRUE(headless::parsescript(text, s, error)) << error;
    return s;
}

} // namespace

TEST(steplist, ClickIsAMoveAPressAndAReleaseEachItsOwnStep) {
    const steplist s = parse("# comment\n\n  click right 10 20\r\n");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].kind, stepkind::Move);
    EXPECT_EQ(s[0].x, 10);
    EXPECT_EQ(s[0].y, 20);
    EXPECT_EQ(s[1].kind, stepkind::Press);
    EXPECT_EQ(s[1].button, 2);
    EXPECT_EQ(s[2].kind, stepkind::Release);
    EXPECT_EQ(s[2].line, 3);
}

TEST(steplist, DragMovesInSmallStepsToItsEnd) {
    const steplist s = parse("drag left 10 10 30 12\n");
    // A move, a press, at least one move on the way, the move to the end and a release make five
    // or more.
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s.front().kind, stepkind::Move);
    EXPECT_EQ(s[1].kind, stepkind::Press);
    EXPECT_EQ(s.back().kind, stepkind::Release);
    int x = s[0].x, y = s[0].y;
    // Starts after the first move and the press and stops before the release, so that what lies
    // between must be moves. Each is measured from the one before, at most 4 pixels on either
    // axis; 20 columns therefore take at least five moves.
    for (std::size_t i = 2; i + 1 < s.size(); ++i) {
        ASSERT_EQ(s[i].kind, stepkind::Move);
        EXPECT_LE(std::abs(s[i].x - x), 4);
        EXPECT_LE(std::abs(s[i].y - y), 4);
        x = s[i].x;
        y = s[i].y;
    }
    // After the loop x and y hold the last move, which must be the exact end of the drag.
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 12);
}

TEST(steplist, KeysMapToPcCharactersAndScanCodes) {
    struct stepcase {
        const char* line;
        int character, scancode;
    };
    // Letter case changes the character but not the scan code, as "key a" and "key A" show, while
    // names such as "esc" may be in lower case. F12 has its buffer code, 0x86, here.
    const stepcase cases[] = {
        {"key a", 'a', 0x1E},       {"key A", 'A', 0x1E},    {"key 1", '1', 0x02},
        {"key /", '/', 0x35},       {"key Enter", 13, 0x1C}, {"key esc", 27, 0x01},
        {"key Backspace", 8, 0x0E}, {"key Tab", 9, 0x0F},    {"key Space", ' ', 0x39},
        {"key F1", 0, 0x3B},        {"key F10", 0, 0x44},    {"key F12", 0, 0x86},
        {"key Up", 0, 0x48},        {"key PgDn", 0, 0x51},   {"key Del", 0, 0x53},
        {"down Alt", 0, 0x38},      {"up RShift", 0, 0x36},  {"key #", '#', 0x04},
    };
    for (const stepcase& c : cases) {
        // The lines have no newline at the end, so the last line of a script must count without
        // one.
        const steplist s = parse(c.line);
        ASSERT_EQ(s.size(), 1u) << c.line;
        EXPECT_EQ(s[0].character, c.character) << c.line;
        EXPECT_EQ(s[0].scancode, c.scancode) << c.line;
    }
    EXPECT_EQ(parse("down Alt")[0].kind, stepkind::KeyDown);
    EXPECT_EQ(parse("up Alt")[0].kind, stepkind::KeyUp);
    EXPECT_EQ(parse("key Alt")[0].kind, stepkind::KeyTap);
}

TEST(steplist, TypeGivesOneKeyPerCharacterSpacesIncluded) {
    const steplist s = parse("type My Tiles.dat\n");
    ASSERT_EQ(s.size(), 12u);
    std::string typed;
    for (const scriptstep& st : s) {
        EXPECT_EQ(st.kind, stepkind::KeyTap);
        typed += static_cast<char>(st.character);
    }
    EXPECT_EQ(typed, "My Tiles.dat");
}

TEST(steplist, WaitAndShotAreSingleSteps) {
    const steplist s = parse("wait 25\nwait 0\nshot out/a.png\n");
    // Three lines give two steps, because "wait 0" adds none.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].kind, stepkind::Wait);
    EXPECT_EQ(s[0].count, 25);
    EXPECT_EQ(s[1].kind, stepkind::Shot);
    EXPECT_EQ(s[1].file, "out/a.png");
}

TEST(steplist, MistakesNameTheLineAndLeaveTheScriptAlone) {
    // Unknown words, missing or surplus arguments, and numbers that are negative, malformed or too
    // large.
    const char* const bad[] = {
        "jump 1 2",        "move 1",        "move 1 2 3", "move x 2",        "click middle 1 2",
        "press",           "key NoSuchKey", "key",        "wait -1",         "wait 1e3",
        "drag left 1 2 3", "type",          "shot",       "move 99999999 0",
    };
    for (const char* line : bad) {
        // The list starts with one step, so a size of 1 afterwards shows that the good "wait 1"
        // before the mistake was not added either.
        steplist s = parse("key a");
        std::string error;
        EXPECT_FALSE(headless::parsescript(std::string("wait 1\n") + line + "\n", s, error))
            << line;
        // rfind from position 0 matches only at the start, so the message must begin with the line
        // number.
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << line << " -> " << error;
        EXPECT_EQ(s.size(), 1u) << line;
    }
}

TEST(steplist, AMissingFileIsReported) {
    steplist s;
    std::string error;
    EXPECT_FALSE(headless::loadscript("/nonexistent/dir/script.txt", s, error));
    EXPECT_NE(error.find("/nonexistent/dir/script.txt"), std::string::npos);
}
