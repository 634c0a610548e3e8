// The real editor in a window on a virtual X server, worked with the X
// pointer and keyboard as a user would.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/texts.h"
#include "support/subprocess.h"
#include "support/xserver.h"

namespace {

const std::string binary = std::string(MOSARIX_BINARY_DIR) + "/mosarix";
const std::string closewindow = std::string(MOSARIX_SOURCE_DIR) + "/tests/support/closewindow.py";

// Colours of the default palette as the window shows them.
constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t LIGHTRED = 0xFF5555;
constexpr std::uint32_t YELLOW = 0xFFFF55;

// The window on the X screen, and where the 320 x 200 picture sits in it.
struct Placement {
    long window = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int scale = 3, originx = 0, originy = 0;
    // The X screen position of the middle of screen pixel (px, py).
    int sx(int px) const { return x + originx + px * scale + scale / 2; }
    int sy(int py) const { return y + originy + py * scale + scale / 2; }
};

void sleepms(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class Window : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testsupport::XServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
        server = std::make_unique<testsupport::XServer>();
        ASSERT_TRUE(server->running()) << "Xvfb did not start";
        std::string pattern = ::testing::TempDir() + "mosarix-window-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        workdir = pattern;
    }

    void TearDown() override {
        program.reset();
        server.reset();
        if (!workdir.empty()) std::filesystem::remove_all(workdir);
    }

    void start(const std::vector<std::string>& options = {}) {
        std::vector<std::string> command{binary};
        command.insert(command.end(), options.begin(), options.end());
        program = std::make_unique<testsupport::Background>(command, server->display(), workdir);
    }

    std::string xdotool(const std::string& arguments) {
        return server->run("xdotool " + arguments);
    }

    // Polls until the window is mapped with the given size.
    bool findwindow(Placement& p, int width, int height) {
        for (int i = 0; i < 200; ++i) {
            const std::string ids = xdotool("search --onlyvisible --name '^MOSARIX$'");
            if (!ids.empty()) {
                p.window = std::atol(ids.c_str());
                std::istringstream shell(
                    xdotool("getwindowgeometry --shell " + std::to_string(p.window)));
                for (std::string line; std::getline(shell, line);) {
                    const auto eq = line.find('=');
                    if (eq == std::string::npos) continue;
                    const std::string key = line.substr(0, eq);
                    const int value = std::atoi(line.c_str() + eq + 1);
                    if (key == "X") p.x = value;
                    if (key == "Y") p.y = value;
                    if (key == "WIDTH") p.width = value;
                    if (key == "HEIGHT") p.height = value;
                }
                if (p.width == width && p.height == height) return true;
            }
            if (!program->alive()) return false;
            sleepms(50);
        }
        return false;
    }

    bool shoot() { return server->screenshot(screen, screenwidth, screenheight); }

    std::uint32_t at(int sx, int sy) const {
        if (sx < 0 || sy < 0 || sx >= screenwidth || sy >= screenheight) return 0xFFFFFFFF;
        return screen[static_cast<std::size_t>(sy) * static_cast<std::size_t>(screenwidth) +
                      static_cast<std::size_t>(sx)];
    }
    std::uint32_t pixel(const Placement& p, int px, int py) const { return at(p.sx(px), p.sy(py)); }

    // Polls screenshots until screen pixel (px, py) shows the colour.
    bool waitfor(const Placement& p, int px, int py, std::uint32_t rgb) {
        for (int i = 0; i < 100; ++i) {
            if (shoot() && pixel(p, px, py) == rgb) return true;
            sleepms(50);
        }
        return false;
    }

    // Polls until some pixel of screen row py is the colour (the title box's frame).
    bool waitforrow(const Placement& p, int py, std::uint32_t rgb) {
        for (int i = 0; i < 100; ++i) {
            if (shoot()) {
                for (int px = 0; px < 320; ++px)
                    if (pixel(p, px, py) == rgb) return true;
            }
            sleepms(50);
        }
        return false;
    }

    void pointer(const Placement& p, int px, int py) {
        xdotool("mousemove " + std::to_string(p.sx(px)) + " " + std::to_string(p.sy(py)));
    }

    // Past the title box to the tile editor: its Edit Tile grid in white and
    // its Main Menu grid in light red at the top.
    void entereditor(const Placement& p) {
        ASSERT_TRUE(waitforrow(p, 100, YELLOW)) << "no title box";
        pointer(p, 160, 150);
        xdotool("key x");
        ASSERT_TRUE(waitfor(p, 124, 0, WHITE)) << "no tile editor";
        EXPECT_EQ(pixel(p, 223, 0), LIGHTRED);
    }

    void expectcleanexit() {
        int status = -1;
        ASSERT_TRUE(program->waitexit(10000, status)) << "the program did not end";
        EXPECT_EQ(status, 0) << program->err();
        EXPECT_EQ(program->out(), BANNERTEXT);
    }

    std::unique_ptr<testsupport::XServer> server;
    std::unique_ptr<testsupport::Background> program;
    std::string workdir;
    std::vector<std::uint32_t> screen;
    int screenwidth = 0, screenheight = 0;
};

TEST_F(Window, APixelDrawnWithTheMouseThenQuitThroughTheFileMenu) {
    start();
    Placement p;
    ASSERT_TRUE(findwindow(p, 960, 600)) << program->err();
    entereditor(p);

    // Right button on Edit Tile pixel (1, 1) paints it in the current
    // colour, white; tile 1 is also the Cluster's first tile, at (4, 1).
    EXPECT_EQ(pixel(p, 130, 6), BLACK);
    pointer(p, 130, 6);
    xdotool("click 3");
    pointer(p, 318, 199);
    EXPECT_TRUE(waitfor(p, 130, 6, WHITE)) << "the Edit Tile cell";
    EXPECT_TRUE(waitfor(p, 4 + 1, 1 + 1, WHITE)) << "the tile in the Cluster";

    // File, Quit; the change makes it ask, and y answers.
    xdotool("key f");
    sleepms(100);
    xdotool("key q");
    sleepms(100);
    EXPECT_TRUE(program->alive()) << "a modified document is not left without a question";
    xdotool("key y");
    expectcleanexit();
}

TEST_F(Window, AResizedWindowKeepsAWholeScaleCentredOnBlackAndCloses) {
    start();
    Placement p;
    ASSERT_TRUE(findwindow(p, 960, 600)) << program->err();
    entereditor(p);

    xdotool("windowsize " + std::to_string(p.window) + " 700 500");
    ASSERT_TRUE(findwindow(p, 700, 500));
    // Scale 2 in 700 x 500: a 640 x 400 picture 30 pixels in from the sides, 50 from the top.
    p.scale = 2;
    p.originx = 30;
    p.originy = 50;
    ASSERT_TRUE(waitfor(p, 124, 0, WHITE)) << "the picture did not move to its new place";
    EXPECT_EQ(pixel(p, 223, 0), LIGHTRED);
    EXPECT_EQ(at(p.x + 10, p.y + 250), BLACK) << "left border";
    EXPECT_EQ(at(p.x + 690, p.y + 250), BLACK) << "right border";
    EXPECT_EQ(at(p.x + 350, p.y + 20), BLACK) << "top border";
    EXPECT_EQ(at(p.x + 350, p.y + 480), BLACK) << "bottom border";

    // Closing the unmodified document's window ends the program at once.
    int status = -1;
    server->run("python3 " + closewindow + " " + std::to_string(p.window), &status);
    ASSERT_EQ(status, 0);
    expectcleanexit();
}

TEST_F(Window, InKeyboardModeTheArrowsMoveThePointerAndRightShiftPaints) {
    start({"/k"});
    Placement p;
    ASSERT_TRUE(findwindow(p, 960, 600)) << program->err();
    entereditor(p);

    // From (160, 100): ten steps left of 3 and 31 steps up of 3 reach (130, 7),
    // inside Edit Tile pixel (1, 1).
    std::string keys;
    for (int i = 0; i < 10; ++i)
        keys += " Left";
    for (int i = 0; i < 31; ++i)
        keys += " Up";
    xdotool("key --delay 5" + keys);
    xdotool("key Shift_R");
    EXPECT_TRUE(waitfor(p, 4 + 1, 1 + 1, WHITE)) << "tile 1 painted, as the Cluster shows";
    EXPECT_EQ(pixel(p, 130, 6), WHITE) << "the Edit Tile cell, above the pointer's tip";

    xdotool("key f");
    xdotool("key q");
    xdotool("key y");
    expectcleanexit();
}

TEST(WindowOptions, AnInvalidOptionPrintsTheUsageWithoutADisplay) {
    const testsupport::ProcessResult r =
        testsupport::runprocess({binary, "/q"}, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Usage: mosarix [/8] [/k] [<filename>]"), std::string::npos) << r.err;
}

} // namespace

// A display server that goes away ends the program instead of leaving it
// stuck on the dead connection.
TEST_F(Window, TheEditorEndsWhenItsDisplayGoesAway) {
    start();
    Placement p;
    ASSERT_TRUE(findwindow(p, 960, 600)) << "no window";
    server.reset();
    int status = -1;
    EXPECT_TRUE(program->waitexit(5000, status)) << "the program is still running";
    EXPECT_NE(status, 0);
}

// The program draws its own pointer: the real pointer moving over the window
// moves it, and the screen under its old place comes back.
TEST_F(Window, TheRealPointerMovesTheDrawnPointer) {
    start();
    Placement p;
    ASSERT_TRUE(findwindow(p, 960, 600)) << program->err();
    entereditor(p);

    // Empty background between the Cluster and the Colour Map, and right of the
    // Draw Mode box. The arrow's tip (hot spot) and the two rows below it are white.
    pointer(p, 60, 75);
    EXPECT_TRUE(waitfor(p, 60, 77, WHITE)) << "the arrow at its first place";
    EXPECT_EQ(pixel(p, 200, 77), BLACK);
    pointer(p, 200, 75);
    EXPECT_TRUE(waitfor(p, 200, 77, WHITE)) << "the arrow at its new place";
    EXPECT_EQ(pixel(p, 60, 77), BLACK) << "the background back where the arrow was";

    xdotool("key f");
    xdotool("key q");
    expectcleanexit();
}
