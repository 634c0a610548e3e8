// The real editor in a window, used as a person would with the keyboard and
// the mouse: draw, save with the File Menu, quit; closing the window; and the
// editor stopped from outside (a signal, the display gone) with its rescue copy.
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "support/windowdriver.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

using windowtest::EditorWindow;
using windowtest::Picture;

namespace {

// Exit status expected when the editor is ended with Quit from the File Menu.
constexpr int BANNERSTATUS = 0;

// Screen pixel of Edit Tile pixel (x, y).
int editx(int x) {
    // Each tile pixel is a 4 x 4 block starting at x = 124, and the 2 moves into its middle, clear
    // of the grid lines: editx(4) is 142.
    return 124 + x * 4 + 2;
}
int edity(int y) {
    // The Edit Tile starts at the top of the screen, so there is no offset to add: edity(4) is 18.
    return y * 4 + 2;
}

// A grid line of the Edit Tile: white.
std::uint32_t white(const Picture& p) {
    // White is sampled from the picture itself, at the grid line x = 124, so the comparisons do
    // not depend on an exact RGB value.
    return p.at(124, 30);
}

bool filemenuopen(const Picture& p) {
    // Both points must be white, since either one alone could be white for some other reason.
    return p.at(225, 12) == white(p) && p.at(225, 97) == white(p);
}

std::string readfile(const std::string& path) {
    // A file that cannot be opened reads as an empty string, which tile1pixel() then turns into
    // -1.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pixel (x, y) of tile 1 in a data file with a tiles section of 16 x 16 tiles.
int tile1pixel(const std::string& file, int x, int y) {
    // Skips the 16-byte header, the 15-byte section head and the 256 bytes of tile 0, then counts
    // row by row: pixel (4, 4) is byte 287 + 68 = 355. The cast below keeps byte values from 128
    // up from turning negative and being mixed up with the -1 for a short file.
    const std::size_t at = 16 + 15 + 256 + static_cast<std::size_t>(y * 16 + x);
    return at < file.size() ? static_cast<unsigned char>(file[at]) : -1;
}

struct Dot {
    int x, y;
};
// Two opposite corners test the edges of the tile; (5, 3) and (8, 12) would show x and y being
// swapped.
const Dot dots[] = {{0, 0}, {5, 3}, {15, 15}, {8, 12}};

} // namespace

// Skipping in SetUp keeps the test body from running at all where there is no X server. A failed
// ASSERT inside a helper returns from that helper only, so callers that must not go on wrap the
// call in ASSERT_NO_FATAL_FAILURE.
class EditorInAWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    }

    // A dot at Edit Tile pixel (4, 4) of tile 1, seen on the screen.
    static void drawadot(EditorWindow& editor) {
        editor.click(3, editx(4), edity(4));
        // Takes the pointer off the tile, so that it does not cover the pixel being looked at.
        editor.move(300, 190);
        ASSERT_TRUE(
            editor.waitfor([](const Picture& q) { return q.at(editx(4), edity(4)) == white(q); }));
    }

    static void expectend(EditorWindow& editor, int expected) {
        int status = -1;
        // Fatal, because the status means nothing while the program is still running. A wrong
        // status is reported together with what the program wrote to its error output.
        ASSERT_TRUE(editor.program().waitexit(5000, status)) << "still running";
        EXPECT_EQ(status, expected) << editor.program().err();
    }
};

TEST_F(EditorInAWindow, DrawSaveAndQuitWithMouseAndKeys) {
    EditorWindow editor;
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));

    for (const Dot& d : dots)
        editor.click(3, editx(d.x), edity(d.y));
    editor.move(300, 190);
    ASSERT_TRUE(editor.waitfor([](const Picture& q) {
        for (const Dot& d : dots)
            if (q.at(editx(d.x), edity(d.y)) != white(q)) return false;
        // A pixel that was not drawn must differ from white, or a tile that is white all over
        // would pass as well.
        return q.at(editx(1), edity(1)) != white(q);
    })) << "the dots in the Edit Tile";

    editor.key("f");
    ASSERT_TRUE(editor.waitfor(filemenuopen)) << "the File Menu";
    editor.key("s");
    // The menu has to be gone before the next "f", which is meant to open it afresh.
    ASSERT_TRUE(editor.waitfor([](const Picture& q) { return !filemenuopen(q); }));
    editor.key("f");
    editor.key("q");

    int status = -1;
    ASSERT_TRUE(editor.program().waitexit(5000, status));
    EXPECT_EQ(status, BANNERSTATUS) << editor.program().err();
    EXPECT_NE(editor.program().out().find("MOSARIX 1.1"), std::string::npos)
        << editor.program().out();

    // The header, then "TILES16 16 n  *" and n tiles of 256 bytes: tile 1 holds the dots.
    const std::string file = readfile(editor.folder() + "/tiles.dat");
    // At least 16 + 15 + 512 = 543 bytes. The check is fatal because the fixed offsets below rely
    // on it; substr throws when it starts past the end.
    ASSERT_GE(file.size(), 16u + 15u + 2u * 256u);
    EXPECT_EQ(file.substr(0, 7), "MOSARIX");
    EXPECT_EQ(file.substr(16, 11), "TILES16 16 ");
    // The count follows the 11 characters of "TILES16 16 ", at 16 + 11 = 27, in a field three
    // wide; stoi stops at the padding after the digits.
    const int count = std::stoi(file.substr(27, 3));
    EXPECT_EQ(count, 2) << "tiles 0 and 1: the last tile used";
    const std::string tile1 = file.substr(16 + 15 + 256, 256);
    // Counting the non-zero bytes catches stray pixels, which the check of the four known places
    // below would miss.
    int set = 0;
    for (int i = 0; i < 256; ++i)
        set += tile1[static_cast<std::size_t>(i)] != 0;
    EXPECT_EQ(set, 4);
    for (const Dot& d : dots)
        EXPECT_EQ(tile1[static_cast<std::size_t>(d.y * 16 + d.x)], 15) << d.x << ", " << d.y;
}

TEST_F(EditorInAWindow, CtrlZUndoesAndCtrlYOrCtrlShiftZRedo) {
    EditorWindow editor;
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    drawadot(editor);
    const auto dotshown = [](const Picture& q) { return q.at(editx(4), edity(4)) == white(q); };

    editor.key("ctrl+z");
    ASSERT_TRUE(editor.waitfor([&](const Picture& q) {
        return !dotshown(q) && windowtest::messageshows(q, "undo: draw in tile 1");
    }));
    editor.key("ctrl+shift+z");
    ASSERT_TRUE(editor.waitfor([&](const Picture& q) {
        return dotshown(q) && windowtest::messageshows(q, "redo: draw in tile 1");
    }));
    // The one undone step has already been redone, so the message "nothing to redo" is enough to
    // show that this key reaches redo too.
    editor.key("ctrl+y");
    ASSERT_TRUE(editor.waitfor(
        [](const Picture& q) { return windowtest::messageshows(q, "nothing to redo"); }));
    editor.key("ctrl+z");
    ASSERT_TRUE(editor.waitfor([&](const Picture& q) { return !dotshown(q); }));

    // Back to the document as it started: Quit asks nothing.
    editor.key("f");
    ASSERT_TRUE(editor.waitfor(filemenuopen));
    editor.key("q");
    // A question would keep the program waiting for an answer, and this would then fail as still
    // running.
    expectend(editor, BANNERSTATUS);
}

TEST_F(EditorInAWindow, ClosingTheWindowAsksWhenThereAreChanges) {
    EditorWindow editor;
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    editor.click(3, editx(4), edity(4));
    editor.move(300, 190);

    editor.close();
    ASSERT_TRUE(editor.waitfor(&Picture::questionshown)) << "Really Quit ?";
    editor.key("n");
    ASSERT_TRUE(editor.waitfor([](const Picture& q) { return !q.questionshown(); }));
    EXPECT_TRUE(editor.program().alive()) << "No: the work goes on";

    // Closing again after No must ask again: the first answer neither ends the program nor counts
    // as leave to drop the changes.
    editor.close();
    ASSERT_TRUE(editor.waitfor(&Picture::questionshown));
    editor.key("y");
    int status = -1;
    ASSERT_TRUE(editor.program().waitexit(5000, status));
    EXPECT_EQ(status, 0) << editor.program().err();
    EXPECT_NE(editor.program().out().find("MOSARIX 1.1"), std::string::npos);
}

TEST_F(EditorInAWindow, ClosingTheWindowWithoutChangesEndsAtOnce) {
    EditorWindow editor;
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    editor.close();
    int status = -1;
    ASSERT_TRUE(editor.program().waitexit(5000, status));
    EXPECT_EQ(status, 0) << editor.program().err();
    // A run without changes must not create a data file on its way out.
    EXPECT_FALSE(std::filesystem::exists(editor.folder() + "/tiles.dat"));
}

TEST_F(EditorInAWindow, TerminatedWithChangesItLeavesARescueCopyThatOpens) {
    EditorWindow editor;
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    ASSERT_NO_FATAL_FAILURE(drawadot(editor));

    ASSERT_TRUE(editor.program().sendsignal(SIGTERM));
    // 128 + 15 = 143, the status a shell reports for a process ended by SIGTERM.
    ASSERT_NO_FATAL_FAILURE(expectend(editor, 128 + SIGTERM));
    EXPECT_NE(editor.program().err().find("written to tiles.dat.rescue"), std::string::npos)
        << editor.program().err();
    // The rescue goes to a name of its own; the data file, which was never saved, must not appear.
    EXPECT_FALSE(std::filesystem::exists(editor.folder() + "/tiles.dat"));

    // A new run opens the copy by its name and shows the dot.
    testsupport::ScenarioOptions options;
    // The same folder as before, so that the bare file name in the arguments finds the copy.
    options.workdir = editor.folder();
    options.args = {"tiles.dat.rescue"};
    const testsupport::Scenario run =
        testsupport::runscenario(points::dismiss + points::park, options);
    EXPECT_EQ(run.message, "load completed");
    // Here the pixels are colour numbers, not RGB values: 15 is the dot, and 0 next to it shows
    // that the rest stayed empty.
    EXPECT_EQ(run.pixel(editx(4), edity(4)), 15);
    EXPECT_EQ(run.pixel(editx(5), edity(4)), 0);
}

TEST_F(EditorInAWindow, HungUpUnderTheTitleBoxItEndsAtOnceWithoutACopy) {
    EditorWindow editor;
    ASSERT_TRUE(editor.ok()) << editor.program().err();
    // Waits for the title box but does not dismiss it, because the signal has to arrive while it
    // is still up.
    ASSERT_TRUE(editor.waitfor(&Picture::titleboxshown)) << "the title box";

    ASSERT_TRUE(editor.program().sendsignal(SIGHUP));
    ASSERT_NO_FATAL_FAILURE(expectend(editor, 128 + SIGHUP));
    EXPECT_EQ(editor.program().err().find("unsaved changes"), std::string::npos)
        << editor.program().err();
    // An empty folder rules out both a data file and a rescue copy.
    EXPECT_TRUE(std::filesystem::is_empty(editor.folder()));
}

TEST_F(EditorInAWindow, TerminatedWhileReallyQuitIsAskedItRescuesTheChanges) {
    EditorWindow editor;
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    ASSERT_NO_FATAL_FAILURE(drawadot(editor));
    editor.close();
    ASSERT_TRUE(editor.waitfor(&Picture::questionshown)) << "Really Quit ?";

    // The question is still unanswered when the signal comes, and that must not be taken as
    // consent to lose the changes.
    ASSERT_TRUE(editor.program().sendsignal(SIGTERM));
    ASSERT_NO_FATAL_FAILURE(expectend(editor, 128 + SIGTERM));
    // Also proves that the copy exists: a missing file would give -1 here.
    EXPECT_EQ(tile1pixel(readfile(editor.folder() + "/tiles.dat.rescue"), 4, 4), 15);
}

// Another client destroying the window (xdotool windowclose) is a lost
// display: with changes a rescue copy and its message, status 1 either way.
TEST_F(EditorInAWindow, AWindowDestroyedFromOutsideEndsAsALostDisplay) {
    for (const bool changed : {true, false}) {
        SCOPED_TRACE(changed ? "with changes" : "without changes");
        // A new editor for each round; the round without changes expects an empty folder and so
        // cannot share one with the rescue copy of the round before.
        EditorWindow editor;
        ASSERT_TRUE(windowtest::pastthetitlebox(editor));
        if (changed) ASSERT_NO_FATAL_FAILURE(drawadot(editor));

        int status = -1;
        editor.display().run("xdotool windowclose " + std::to_string(editor.id()), &status);
        // Checks xdotool's own status first, so that a failure to run it is not mistaken for the
        // editor's behaviour.
        ASSERT_EQ(status, 0);
        ASSERT_NO_FATAL_FAILURE(expectend(editor, 1));
        const std::string err = editor.program().err();
        if (changed) {
            EXPECT_NE(err.find("written to tiles.dat.rescue"), std::string::npos) << err;
            EXPECT_EQ(tile1pixel(readfile(editor.folder() + "/tiles.dat.rescue"), 4, 4), 15);
        } else {
            EXPECT_TRUE(std::filesystem::is_empty(editor.folder())) << err;
        }
    }
}

TEST_F(EditorInAWindow, LosingTheDisplayWithChangesLeavesARescueCopy) {
    EditorWindow editor;
    ASSERT_TRUE(windowtest::pastthetitlebox(editor));
    ASSERT_NO_FATAL_FAILURE(drawadot(editor));

    // Here the whole X server goes, not just the window. No signal is sent to the editor, so the
    // expected status is 1 and not 128 plus a number.
    editor.display().shutdown();
    ASSERT_NO_FATAL_FAILURE(expectend(editor, 1));
    EXPECT_NE(editor.program().err().find("written to tiles.dat.rescue"), std::string::npos)
        << editor.program().err();
    EXPECT_EQ(tile1pixel(readfile(editor.folder() + "/tiles.dat.rescue"), 4, 4), 15);
}
