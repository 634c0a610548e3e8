// The Tools Menu's tools on the current tile, through the menu as a user
// opens it, and the one undo that covers everything done while it was open.
#include "document/document.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/state.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using testsupport::runscenario;
using testsupport::Scenario;

namespace {

constexpr int N = 16;
using Tile = std::array<int, N * N>;

// Copies tile n out of the global document as the last scenario left it, so call it after
// runscenario. Pixels lie row by row, 16 to a row.
Tile tile(int n) {
    Tile t{};
    for (int i = 0; i < N * N; ++i)
        t[i] = document.tileset[n][i];
    return t;
}

// Four dots in colour 15 that no mirror or turn maps onto each other.
struct Dot {
    int x, y;
};
// Some dots sit on an edge so that the shifts have something to wrap: (0, 0) going left or up,
// (15, 2) going right, (6, 15) going down.
const std::vector<Dot> pattern = {{0, 0}, {3, 1}, {15, 2}, {6, 15}};

std::string drawpattern() {
    std::string s;
    for (const Dot& d : pattern)
        s += points::dot(d.x, d.y);
    return s;
}

// The pattern after moving every pixel by a rule.
Tile moved(const std::function<Dot(Dot)>& rule) {
    Tile t{};
    for (const Dot& d : pattern) {
        const Dot to = rule(d);
        // HFlip takes (3, 1) to (12, 1), which is index 1 * 16 + 12 = 28.
        t[to.y * N + to.x] = 15;
    }
    return t;
}

struct ToolCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* keys; // pressed with the Tools Menu open
    std::function<Dot(Dot)> rule;
};

void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.name;
}

class ToolKeys : public ::testing::TestWithParam<ToolCase> {};

} // namespace

// The first t opens the menu; a t after that is the Rotate tool. The tools act on tile 1, the
// current tile at the start.
TEST_P(ToolKeys, MoveEveryPixelByTheirRule) {
    const ToolCase& c = GetParam();
    std::string script = points::dismiss + drawpattern() + "key t\n";
    // Without the std::string, "key " + *k would move a pointer by the character's code instead of
    // appending the character.
    for (const char* k = c.keys; *k; ++k)
        script += std::string("key ") + *k + "\n";
    runscenario(script + "key Esc\n" + points::park);
    EXPECT_EQ(tile(1), moved(c.rule));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolKeys,
    ::testing::Values(ToolCase{"HFlip", "h",
                               [](Dot d) {
                                   return Dot{N - 1 - d.x, d.y};
                               }},
                      ToolCase{"VFlip", "v",
                               [](Dot d) {
                                   return Dot{d.x, N - 1 - d.y};
                               }},
                      ToolCase{"Rotate", "t",
                               [](Dot d) {
                                   // A clockwise quarter turn: (3, 1) goes to (14, 3).
                                   return Dot{N - 1 - d.y, d.x};
                               }},
                      ToolCase{"RotateFourTimes", "tttt", [](Dot d) { return d; }},
                      ToolCase{"LShift", "l",
                               [](Dot d) {
                                   // Adding N - 1 instead of taking 1 off keeps the left side of %
                                   // from going negative: x = 0 gives 15, where -1 % 16 would give
                                   // -1.
                                   return Dot{(d.x + N - 1) % N, d.y};
                               }},
                      ToolCase{"RShift", "r",
                               [](Dot d) {
                                   return Dot{(d.x + 1) % N, d.y};
                               }},
                      ToolCase{"LShiftThenRShift", "lr", [](Dot d) { return d; }},
                      ToolCase{"UShift", "u",
                               [](Dot d) {
                                   return Dot{d.x, (d.y + N - 1) % N};
                               }},
                      ToolCase{"DShift", "d",
                               [](Dot d) {
                                   return Dot{d.x, (d.y + 1) % N};
                               }},
                      ToolCase{"HFlipTwice", "hh", [](Dot d) { return d; }}),
    [](const ::testing::TestParamInfo<ToolCase>& p) { return std::string(p.param.name); });

// Fixes the direction with a plain index instead of a rule: a turn the other way would set 240,
// the bottom left.
TEST(Tools, RotateTakesTheTopLeftPixelToTheTopRight) {
    runscenario(points::dismiss + points::dot(0, 0) + "key t\nkey t\nkey Esc\n" + points::park);
    Tile expected{};
    expected[15] = 15;
    EXPECT_EQ(tile(1), expected);
}

TEST(Tools, EightPixelTilesTurnAndShiftWithinEightPixels) {
    testsupport::ScenarioOptions options;
    options.args = {"/8"};
    // (0, 0) turns to (7, 0), then shifts left to (6, 0); (7, 7) turns to
    // (0, 7), then wraps round to (7, 7).
    runscenario(points::dismiss + points::dot(0, 0, 8) + points::dot(7, 7, 8) +
                    "key t\nkey t\nkey l\nkey Esc\n" + points::park,
                options);
    // tile() takes in 256 entries in rows of 16; an 8-pixel tile has 64 in rows of 8, so index 6
    // is (6, 0) and 63 is (7, 7).
    std::vector<int> set;
    for (int i = 0; i < 64; ++i)
        if (document.tileset[1][i] != 0) set.push_back(i);
    EXPECT_EQ(set, (std::vector<int>{6, 63}));
}

TEST(Tools, ClearFillsWithTheCurrentColourAndClosesTheMenu) {
    // Colour 4 from the Colour Map, then Clear by pointer.
    const Scenario run =
        runscenario(points::dismiss + points::click("left", points::colourcell(4)) + "key t\n" +
                    points::click("left", points::at(287, 35)) + points::park);
    Tile expected{};
    expected.fill(4);
    EXPECT_EQ(tile(1), expected);
    EXPECT_EQ(run.pixel(124 + 2, 2), 4) << "the Edit Tile shows the cleared tile";
}

// The click has to come before u, because u in the open menu is UShift. Three flips and a shift
// take (3, 1) to (13, 1); undoing only the shift would leave it at (12, 1).
TEST(Tools, OneUndoTakesBackEverythingDoneWhileTheMenuWasOpen) {
    const Scenario run =
        runscenario(points::dismiss + drawpattern() + "key t\nkey h\nkey h\nkey h\nkey r\n" +
                    points::click("left", points::at(20, 150)) + "key u\n" + points::park);
    EXPECT_EQ(tile(1), moved([](Dot d) { return d; }));
    EXPECT_EQ(run.pixel(124 + 2, 2), 15) << "the Edit Tile shows dot (0, 0) again";
}

// No tool is used between opening and closing, so the flag is raised by the menu alone.
TEST(Tools, OpeningAndClosingTheMenuMarksTheDocumentModified) {
    runscenario(points::dismiss + "key t\nkey Esc\n" + points::park);
    EXPECT_EQ(document.modified, 1);
}

TEST(Tools, InZoomModeTheMenuLeavesZoomModeFirst) {
    const Scenario run = runscenario(points::dismiss + "key z\nkey t\nkey Esc\n" + points::park);
    EXPECT_EQ(tileeditor.zoommode, 0);
    EXPECT_EQ(run.pixel(124, 30), 15) << "the Edit Tile's grid is back";
}
