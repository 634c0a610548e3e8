// Edge scrolling on the map editor: the pointer held on an edge of the
// screen moves the view by the step sequence, each step that moved it
// followed by a 100 ms wait (seen on the headless host's virtual clock).
#include "document/document.h"
#include "mapeditor/state.h"
#include "scenario/mapscreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using mapfiles::pattern;
using mapscreen::Tiles;
using mapscreen::topleft;
using testsupport::runscenario;
using testsupport::Scenario;

namespace {

constexpr int WAIT_MS = 100;

// The step of the pass that finds the counter at count.
int step(int count) {
    return count == 1 ? 1 : std::min(count / 4, 8);
}

// How far passes passes on one edge move the view, from a counter of 1, and
// how many of them moved it, when the map leaves room for limit cells.
struct Travel {
    int cells = 0;
    int moves = 0;
};
Travel travel(int passes, int limit, int firstcount = 1) {
    Travel t;
    for (int count = firstcount; count < firstcount + passes; ++count) {
        const int s = std::min(step(count), limit - t.cells);
        t.cells += s;
        t.moves += s > 0;
    }
    return t;
}

// passes polls with the pointer at (x, y): the move and the waits after it.
std::string hold(int x, int y, int passes) {
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait " +
           std::to_string(passes - 1) + "\n";
}

} // namespace

class EdgeScrolling : public ::testing::TestWithParam<int> {
  protected:
    Tiles tiles{GetParam()};
    // The largest map: room to scroll far in both directions.
    int maxx() const { return 287 - tiles.viewcols(); }
    int maxy() const { return 167 - tiles.viewrows(); }
    testsupport::ScenarioOptions bigmap() const { return mapscreen::withmap(tiles, 287, 167); }
};

TEST_P(EdgeScrolling, TheRightEdgeMovesTheViewByTheStepSequenceWithAWaitAfterEachMove) {
    // Steps 1, 0, 0, 1, 1, 1, 1, 2, 2: seven moves, nine cells.
    const Scenario run = runscenario(mapscreen::enter + hold(319, 80, 9), bigmap());
    const Travel want = travel(9, maxx());
    ASSERT_EQ(want.cells, 9);
    ASSERT_EQ(want.moves, 7);
    EXPECT_EQ(mapeditor.mapx, want.cells);
    EXPECT_EQ(mapeditor.mapy, 0);
    EXPECT_EQ(run.clock, want.moves * WAIT_MS);
    EXPECT_EQ(run.message, topleft(want.cells, 0));
    // The view shows the map from its new top-left.
    EXPECT_EQ(run.pixel(tiles.x(2), tiles.y(2)), pattern(want.cells + 2, 2));
}

TEST_P(EdgeScrolling, FortyPassesReachTheFastestStep) {
    const Scenario run = runscenario(mapscreen::enter + hold(319, 80, 40), bigmap());
    const Travel want = travel(40, maxx());
    EXPECT_EQ(want.cells, 1 + 4 * (1 + 2 + 3 + 4 + 5 + 6 + 7) + 9 * 8);
    EXPECT_EQ(mapeditor.mapx, want.cells);
    EXPECT_EQ(run.clock, want.moves * WAIT_MS);
    EXPECT_EQ(run.message, topleft(want.cells, 0));
    EXPECT_EQ(run.pixel(tiles.x(0), tiles.y(0)), pattern(want.cells, 0));
}

TEST_P(EdgeScrolling, TheLeftAndTopEdgesMoveBackAndLeavingAnEdgeStartsTheCountAgain) {
    // Down and right along the bottom-right corner, off the edges, then up and left.
    const Scenario run = runscenario(
        mapscreen::enter + hold(319, 199, 20) + "move 150 80\n" + hold(0, 0, 12), bigmap());
    const Travel out = travel(20, maxx());
    const Travel back = travel(12, out.cells);
    EXPECT_EQ(mapeditor.mapx, out.cells - back.cells);
    EXPECT_EQ(mapeditor.mapy, out.cells - back.cells) << "diagonal: both by the same step";
    EXPECT_EQ(run.clock, (out.moves + back.moves) * WAIT_MS) << "one wait per pass, not per axis";
    EXPECT_EQ(run.message, topleft(mapeditor.mapx, mapeditor.mapy));
    EXPECT_EQ(run.pixel(tiles.x(1), tiles.y(1)), pattern(mapeditor.mapx + 1, mapeditor.mapy + 1));
}

TEST_P(EdgeScrolling, AtTheMapsBorderTheViewStopsButTheCountKeepsRising) {
    // Down a little along the bottom edge, then 12 passes on the left edge
    // with mapx at 0: nothing moves and nothing waits. Sliding into the
    // top-left corner then scrolls up at the count reached.
    const Scenario run = runscenario(mapscreen::enter + hold(150, 199, 20) + "move 150 80\n" +
                                         hold(0, 80, 12) + hold(0, 0, 1),
                                     bigmap());
    const Travel down = travel(20, maxy());
    const int up = step(13);
    ASSERT_GT(up, 1);
    EXPECT_EQ(mapeditor.mapx, 0);
    EXPECT_EQ(mapeditor.mapy, down.cells - up);
    EXPECT_EQ(run.clock, (down.moves + 1) * WAIT_MS);
    EXPECT_EQ(run.message, topleft(0, down.cells - up));
}

TEST_P(EdgeScrolling, TheViewStopsAtTheMapsRightAndBottomEdges) {
    // A map two cells wider and one taller than the view.
    const Scenario run =
        runscenario(mapscreen::enter + hold(319, 199, 30),
                    mapscreen::withmap(tiles, tiles.viewcols() + 2, tiles.viewrows() + 1));
    EXPECT_EQ(mapeditor.mapx, 2);
    EXPECT_EQ(mapeditor.mapy, 1);
    // Steps 1 (both), then 1 (x only) at count 4; later passes move nothing.
    EXPECT_EQ(run.clock, 2 * WAIT_MS);
    EXPECT_EQ(run.message, topleft(2, 1));
}

TEST_P(EdgeScrolling, AHeldButtonStopsTheScrollingAndStartsTheCountAgain) {
    // On the bottom edge, under the objects: a press there is taken by no object.
    const Scenario run = runscenario(mapscreen::enter + hold(150, 199, 10) +
                                         "press left\nwait 3\nrelease left\nwait 5\n",
                                     bigmap());
    const Travel first = travel(10, maxy());
    // The release pass starts from 1 again, then 5 more passes.
    const Travel second = travel(6, maxy());
    EXPECT_EQ(mapeditor.mapy, first.cells + second.cells);
    EXPECT_EQ(run.clock, (first.moves + second.moves) * WAIT_MS);
}

TEST_P(EdgeScrolling, ThePointerOffTheEdgesScrollsNothing) {
    const Scenario run =
        runscenario(mapscreen::enter + hold(318, 198, 20) + hold(1, 1, 20), bigmap());
    EXPECT_EQ(mapeditor.mapx, 0);
    EXPECT_EQ(mapeditor.mapy, 0);
    EXPECT_EQ(run.clock, 0);
}

INSTANTIATE_TEST_SUITE_P(BothTileSizes, EdgeScrolling, ::testing::Values(16, 8),
                         mapscreen::tilesname);

struct Edge {
    const char* name;
    int x, y;   // where the pointer stands
    int dx, dy; // which way the view moves
};

class EachEdge : public ::testing::TestWithParam<std::tuple<int, Edge>> {};

TEST_P(EachEdge, MovesTheViewItsWay) {
    const Tiles tiles{std::get<0>(GetParam())};
    const Edge& e = std::get<1>(GetParam());
    // The view placed in the middle of the largest map from the overview.
    const int startx = 143 - tiles.viewcols() / 2;
    const int starty = 83 - tiles.viewrows() / 2;
    const Scenario run =
        runscenario(mapscreen::enter + "key w\nwait 1\nclick left " +
                        mapscreen::overviewcell(143, 83) + "\n" + hold(e.x, e.y, 9),
                    mapscreen::withmap(tiles, 287, 167));
    const Travel t = travel(9, 100);
    EXPECT_EQ(mapeditor.mapx, startx + e.dx * t.cells);
    EXPECT_EQ(mapeditor.mapy, starty + e.dy * t.cells);
    EXPECT_EQ(run.clock, t.moves * WAIT_MS);
    EXPECT_EQ(run.message, topleft(mapeditor.mapx, mapeditor.mapy));
    EXPECT_EQ(run.pixel(tiles.x(3), tiles.y(3)), pattern(mapeditor.mapx + 3, mapeditor.mapy + 3));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EachEdge,
    ::testing::Combine(::testing::Values(16, 8),
                       ::testing::Values(Edge{"Left", 0, 80, -1, 0}, Edge{"Right", 319, 80, 1, 0},
                                         Edge{"Top", 150, 0, 0, -1}, Edge{"Bottom", 150, 199, 0, 1},
                                         Edge{"TopRight", 319, 0, 1, -1},
                                         Edge{"BottomLeft", 0, 199, -1, 1})),
    [](const ::testing::TestParamInfo<std::tuple<int, Edge>>& p) {
        return std::string(std::get<1>(p.param).name) +
               (std::get<0>(p.param) == 8 ? "EightPixelTiles" : "SixteenPixelTiles");
    });
