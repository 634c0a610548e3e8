// Nothing the user does is lost while the window sleeps between inputs: a
// burst of moves, clicks and key presses from xdotool, counted as the logged
// build of the window program hands each one on to the mouse driver and the
// keyboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "shell/texts.h"
#include "support/scenario.h"
#include "support/windowdriver.h"
#include "support/xserver.h"

using windowtest::pause;

namespace {

// Lines "input WHAT ..." after the first `from` characters of the log, by WHAT.
std::map<std::string, int> inputs(const std::string& log, std::size_t from) {
    std::map<std::string, int> counts;
    std::istringstream lines(log.substr(std::min(from, log.size())));
    for (std::string word, what; lines >> word;) {
        if (word == "input" && lines >> what) ++counts[what];
    }
    return counts;
}

} // namespace

TEST(InputInAWindow, EveryMoveClickAndKeyOfABurstReachesTheProgram) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
    testsupport::XServer x;
    ASSERT_TRUE(x.running());
    const std::string folder = testsupport::makeworkdir();
    testsupport::Background app({std::string(MOSARIX_BINARY_DIR) + "/mosarix-logged"}, x.display(),
                                folder);
    const unsigned long window = windowtest::findwindow(x, app, true);
    ASSERT_NE(window, 0u) << app.err();
    const windowtest::Placement place = windowtest::placement(x, window);
    auto sx = [&](int px) {
        return std::to_string(place.left + px * place.scale + place.scale / 2);
    };
    auto sy = [&](int py) {
        return std::to_string(place.top + py * place.scale + place.scale / 2);
    };

    // Past the title box, with the pointer off every object.
    x.run("xdotool mousemove " + sx(318) + " " + sy(199));
    pause(500);
    x.run("xdotool key x");
    pause(500);
    const std::size_t start = app.err().size();

    // 200 moves to new places across the screen, each a little after the last,
    // then 50 clicks and 50 presses of a key that the tile editor leaves alone,
    // all from one xdotool run.
    std::string burst = "xdotool";
    for (int i = 1; i <= 200; ++i)
        burst += " mousemove " + sx(10 + i * 3 / 2) + " " + sy(10 + i * 9 / 10) + " sleep 0.002";
    burst += " mousemove " + sx(318) + " " + sy(199);
    burst += " click --repeat 50 --delay 10 1 key --repeat 50 --delay 10 q";
    x.run(burst);

    std::map<std::string, int> seen;
    for (int i = 0; i < 100; ++i) {
        seen = inputs(app.err(), start);
        if (seen["keyup"] >= 50 && seen["release"] >= 50) break;
        pause(50);
    }
    EXPECT_EQ(seen["move"], 201);
    EXPECT_EQ(seen["press"], 50);
    EXPECT_EQ(seen["release"], 50);
    EXPECT_EQ(seen["keydown"], 50);
    EXPECT_EQ(seen["keyup"], 50);

    // Still answering: the window's close request ends it with its banner.
    x.run("python3 " + std::string(MOSARIX_SOURCE_DIR) + "/tests/support/closewindow.py " +
          std::to_string(window));
    int status = -1;
    ASSERT_TRUE(app.waitexit(10000, status)) << "the program did not end";
    EXPECT_EQ(status, 0) << app.err();
    EXPECT_EQ(app.out(), BANNERTEXT);
    std::filesystem::remove_all(folder);
}
