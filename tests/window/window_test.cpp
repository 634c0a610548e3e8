// The real editor in a window on a virtual X server, worked with the X
// pointer and keyboard as a user would.
#include "support/subprocess.h"
#include "support/windowdriver.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using windowtest::EditorWindow;
using windowtest::Picture;
using windowtest::shows;

namespace {

// Colours of the default palette as the window shows them.
constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t LIGHTRED = 0xFF5555;
constexpr std::uint32_t YELLOW = 0xFFFF55;

// Some pixel of screen row 100 in yellow: the title box's frame.
bool titleboxframe(const Picture& p) {
    for (int x = 0; x < 320; ++x)
        if (p.at(x, 100) == YELLOW) return true;
    return false;
}

class Window : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testsupport::XServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
    }

    // The window mapped at its first size, 960 x 600 on the 1280 x 1024 screen.
    static void opened(EditorWindow& w) {
        ASSERT_TRUE(w.ok()) << w.problem();
        ASSERT_NE(windowtest::findwindow(w.display(), w.program(), true), 0u)
            << "not mapped: " << w.program().err();
        ASSERT_TRUE(w.waitforsize(960, 600)) << w.windowwidth() << "x" << w.windowheight();
    }

    // Past the title box to the tile editor: its Edit Tile grid in white and
    // its Main Menu grid in light red at the top.
    static void entereditor(EditorWindow& w) {
        ASSERT_NO_FATAL_FAILURE(opened(w));
        ASSERT_TRUE(w.waitfor(titleboxframe)) << "no title box";
        w.move(160, 150);
        w.key("x");
        Picture shown;
        ASSERT_TRUE(w.waitfor(shows(124, 0, WHITE), &shown)) << "no tile editor";
        EXPECT_EQ(shown.at(223, 0), LIGHTRED);
    }
};

TEST_F(Window, APixelDrawnWithTheMouseThenQuitThroughTheFileMenu) {
    EditorWindow w;
    ASSERT_NO_FATAL_FAILURE(entereditor(w));

    // Right button on Edit Tile pixel (1, 1) paints it in the current
    // colour, white; tile 1 is also the Cluster's first tile, at (4, 1).
    EXPECT_EQ(w.picture().at(130, 6), BLACK);
    w.click(3, 130, 6);
    w.move(318, 199);
    EXPECT_TRUE(w.waitfor(shows(130, 6, WHITE))) << "the Edit Tile cell";
    EXPECT_TRUE(w.waitfor(shows(4 + 1, 1 + 1, WHITE))) << "the tile in the Cluster";

    // File, Quit; the change makes it ask, and y answers.
    w.key("f");
    w.key("q");
    EXPECT_TRUE(w.waitfor(&Picture::questionshown)) << "Really Quit ?";
    EXPECT_TRUE(w.program().alive()) << "a modified document is not left without a question";
    w.key("y");
    EXPECT_TRUE(windowtest::endedcleanly(w.program()));
}

TEST_F(Window, AResizedWindowKeepsAWholeScaleCentredOnBlackAndCloses) {
    EditorWindow w;
    ASSERT_NO_FATAL_FAILURE(entereditor(w));

    w.resize(700, 500);
    ASSERT_TRUE(w.waitforsize(700, 500));
    // Scale 2 in 700 x 500: a 640 x 400 picture 30 pixels in from the sides, 50 from the top.
    Picture shown;
    ASSERT_TRUE(w.waitfor(shows(124, 0, WHITE), &shown))
        << "the picture did not move to its new place";
    ASSERT_EQ(shown.scale, 2);
    ASSERT_EQ(shown.left, w.windowleft() + 30);
    ASSERT_EQ(shown.top, w.windowtop() + 50);
    EXPECT_EQ(shown.at(223, 0), LIGHTRED);
    const int x = w.windowleft(), y = w.windowtop();
    EXPECT_EQ(shown.screen(x + 10, y + 250), BLACK) << "left border";
    EXPECT_EQ(shown.screen(x + 690, y + 250), BLACK) << "right border";
    EXPECT_EQ(shown.screen(x + 350, y + 20), BLACK) << "top border";
    EXPECT_EQ(shown.screen(x + 350, y + 480), BLACK) << "bottom border";

    // Closing the unmodified document's window ends the program at once.
    ASSERT_TRUE(w.close());
    EXPECT_TRUE(windowtest::endedcleanly(w.program()));
}

TEST_F(Window, InKeyboardModeTheArrowsMoveThePointerAndRightShiftPaints) {
    EditorWindow w({"/k"});
    ASSERT_NO_FATAL_FAILURE(entereditor(w));

    // From (160, 100): ten steps left of 3 and 31 steps up of 3 reach (130, 7),
    // inside Edit Tile pixel (1, 1).
    std::string keys = "Left";
    for (int i = 1; i < 10; ++i)
        keys += " Left";
    for (int i = 0; i < 31; ++i)
        keys += " Up";
    w.key(keys);
    w.key("Shift_R");
    Picture shown;
    EXPECT_TRUE(w.waitfor(shows(4 + 1, 1 + 1, WHITE), &shown))
        << "tile 1 painted, as the Cluster shows";
    EXPECT_EQ(shown.at(130, 6), WHITE) << "the Edit Tile cell, above the pointer's tip";

    w.key("f");
    w.key("q");
    w.key("y");
    EXPECT_TRUE(windowtest::endedcleanly(w.program()));
}

// A display server that goes away ends the program instead of leaving it
// stuck on the dead connection.
TEST_F(Window, TheEditorEndsWhenItsDisplayGoesAway) {
    EditorWindow w;
    ASSERT_NO_FATAL_FAILURE(opened(w));
    w.display().shutdown();
    int status = -1;
    EXPECT_TRUE(w.program().waitexit(5000, status)) << "the program is still running";
    EXPECT_NE(status, 0);
}

// The program draws its own pointer: the real pointer moving over the window
// moves it, and the screen under its old place comes back.
TEST_F(Window, TheRealPointerMovesTheDrawnPointer) {
    EditorWindow w;
    ASSERT_NO_FATAL_FAILURE(entereditor(w));

    // Empty background between the Cluster and the Colour Map, and right of the
    // Draw Mode box. The arrow's tip (hot spot) and the two rows below it are white.
    Picture shown;
    w.move(60, 75);
    EXPECT_TRUE(w.waitfor(shows(60, 77, WHITE), &shown)) << "the arrow at its first place";
    EXPECT_EQ(shown.at(200, 77), BLACK);
    w.move(200, 75);
    EXPECT_TRUE(w.waitfor(shows(200, 77, WHITE), &shown)) << "the arrow at its new place";
    EXPECT_EQ(shown.at(60, 77), BLACK) << "the background back where the arrow was";

    w.key("f");
    w.key("q");
    EXPECT_TRUE(windowtest::endedcleanly(w.program()));
}

// A move that comes with a resize, before the picture is shown at its new
// size, is already read in the new scale and place.
TEST_F(Window, APointerMovedAsTheWindowResizesLandsWhereTheNewPictureShowsIt) {
    EditorWindow w;
    ASSERT_NO_FATAL_FAILURE(entereditor(w));

    // 1000 x 800: the picture 20 pixels in and 100 down. Screen pixel (60, 75)
    // is then at window pixel (201, 326), which was (67, 108) before.
    const std::string window = std::to_string(w.id());
    w.display().run("xdotool windowsize " + window + " 1000 800 mousemove --window " + window +
                    " 201 326");
    ASSERT_TRUE(w.waitforsize(1000, 800));
    EXPECT_TRUE(w.waitfor(shows(60, 77, WHITE))) << "the arrow where the pointer is";
}

TEST(WindowOptions, AnInvalidOptionPrintsTheUsageWithoutADisplay) {
    const testsupport::ProcessResult r = testsupport::runprocess(
        {std::string(MOSARIX_BINARY_DIR) + "/mosarix", "/q"}, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Usage: mosarix [/8] [/k] [<filename>]"), std::string::npos) << r.err;
}

} // namespace
