// Nothing the user does is lost while the window sleeps between inputs: a
// burst of moves, clicks and key presses from xdotool, and the keys of
// compose sequences, counted as the logged build of the window program hands
// each one on to the mouse driver and the keyboard.
#include "support/scenario.h"
#include "support/windowdriver.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using windowtest::pause;

namespace {

// Lines "input WHAT ..." after the first `from` characters of the log, by WHAT.
std::map<std::string, int> inputs(const std::string& log, std::size_t from) {
    std::map<std::string, int> counts;
    std::istringstream lines(log.substr(std::min(from, log.size())));
    for (std::string word, what; lines >> word;)
        if (word == "input" && lines >> what) ++counts[what];
    return counts;
}

// The logged window program past its title box, the pointer off every object.
class InputInAWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testsupport::XServer::installed()) GTEST_SKIP() << "no Xvfb";
        ASSERT_TRUE(x.running());
        app = std::make_unique<testsupport::Background>(
            std::vector<std::string>{std::string(MOSARIX_BINARY_DIR) + "/mosarix-logged"},
            x.display(), folder);
        window = windowtest::findwindow(x, *app, true);
        ASSERT_NE(window, 0u) << app->err();
        place = windowtest::placement(x, window);
        x.run("xdotool mousemove " + place.screenpoint(318, 199));
        pause(500);
        x.run("xdotool key x");
        pause(500);
        start = app->err().size();
    }

    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(folder);
    }

    // The "input" lines logged since SetUp, by kind, once `done` holds or after five seconds.
    std::map<std::string, int> seen(const std::function<bool(std::map<std::string, int>&)>& done) {
        std::map<std::string, int> counts;
        for (int i = 0; i < 100; ++i) {
            counts = inputs(app->err(), start);
            if (done(counts)) break;
            pause(50);
        }
        return counts;
    }

    testsupport::XServer x;
    std::string folder = testsupport::makeworkdir();
    std::unique_ptr<testsupport::Background> app;
    unsigned long window = 0;
    windowtest::Placement place;
    std::size_t start = 0;
};

} // namespace

TEST_F(InputInAWindow, EveryMoveClickAndKeyOfABurstReachesTheProgram) {
    // 200 moves to new places across the screen, each a little after the last,
    // then 50 clicks and 50 presses of a key that the tile editor leaves alone,
    // all from one xdotool run.
    std::string burst = "xdotool";
    for (int i = 1; i <= 200; ++i)
        burst +=
            " mousemove " + place.screenpoint(10 + i * 3 / 2, 10 + i * 9 / 10) + " sleep 0.002";
    burst += " mousemove " + place.screenpoint(318, 199);
    burst += " click --repeat 50 --delay 10 1 key --repeat 50 --delay 10 q";
    x.run(burst);

    std::map<std::string, int> counts =
        seen([](auto& c) { return c["keyup"] >= 50 && c["release"] >= 50; });
    EXPECT_EQ(counts["move"], 201);
    EXPECT_EQ(counts["press"], 50);
    EXPECT_EQ(counts["release"], 50);
    EXPECT_EQ(counts["keydown"], 50);
    EXPECT_EQ(counts["keyup"], 50);

    // Still answering: the window's close request ends it with its banner.
    windowtest::closewindow(x, window);
    EXPECT_TRUE(windowtest::endedcleanly(*app));
}

// Keys typed as parts of compose sequences are keys like any other here: the
// program takes no composed text.
TEST_F(InputInAWindow, KeysOfComposeSequencesReachTheProgram) {
    x.run("xdotool key --delay 30 Multi_key a e dead_circumflex a q");
    const std::map<std::string, int> counts = seen([](auto& c) { return c["keyup"] >= 4; });
    const std::string log = app->err().substr(start);
    std::vector<int> characters;
    std::istringstream lines(log);
    for (std::string word, what; lines >> word;) {
        if (word != "input" || !(lines >> what)) continue;
        int character = 0, scancode = 0;
        lines >> character >> scancode;
        if (what == "keydown") characters.push_back(character);
    }
    EXPECT_EQ(characters, (std::vector<int>{'a', 'e', 'a', 'q'})) << log;
    EXPECT_EQ(counts.at("keyup"), 4);
}
