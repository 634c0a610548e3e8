// The Global Map Overview as a user works it: the map at one pixel per cell
// with its frames, a left press placing the view and going back to the map
// editor, a right drag resizing the map; sizes checked in the saved file.
#include "document/document.h"
#include "mapeditor/overview.h"
#include "mapeditor/screen.h"
#include "mapeditor/state.h"
#include "scenario/mapscreen.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using mapfiles::pattern;
using mapfiles::savedmap;
using mapscreen::overviewcell;
using mapscreen::Tiles;
using mapscreen::topleft;
using testsupport::runscenario;
using testsupport::Scenario;

namespace {

constexpr int X0 = mapscreen::OVERVIEW_X;
constexpr int Y0 = mapscreen::OVERVIEW_Y;
constexpr int COLS = 100; // the map every test starts with
constexpr int ROWS = 60;
constexpr int MAPFRAME = 9;
constexpr int VIEWFRAME = 10;
constexpr int BORDER = 12;

// The overview from the map editor, and the pointer off its object.
const std::string world = mapscreen::enter + "key w\nwait 1\n";
const std::string park = "move 312 190\nwait 1\n";

// A right drag from the middle of the overview to screen point (x, y).
std::string resizeto(int x, int y) {
    return "drag right 160 100 " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

} // namespace

class Overview : public ::testing::TestWithParam<int> {
  protected:
    Tiles tiles{GetParam()};
    testsupport::ScenarioOptions map() const { return mapscreen::withmap(tiles, COLS, ROWS); }
    // The view origin a press on overview cell (x, y) gives.
    int placedx(int x) const {
        return std::clamp(x - tiles.viewcols() / 2, 0, COLS - tiles.viewcols());
    }
    int placedy(int y) const {
        return std::clamp(y - tiles.viewrows() / 2, 0, ROWS - tiles.viewrows());
    }
};

TEST_P(Overview, ShowsACellPerPixelWithTheMapAndViewFramesAndBlackBeyond) {
    const Scenario run = runscenario(world + park, map());
    EXPECT_EQ(ui.curscreen, mapeditor.overviewscreen.curscreenvalue);
    const int vc = tiles.viewcols();
    const int vr = tiles.viewrows();
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLS; ++c) {
            const bool onviewframe =
                (c == 0 || c == vc - 1 || r == 0 || r == vr - 1) && c < vc && r < vr;
            ASSERT_EQ(run.pixel(X0 + c, Y0 + r), onviewframe ? VIEWFRAME : pattern(c, r))
                << c << ", " << r;
        }
    // The frame just around the map, black right of it and below it.
    EXPECT_EQ(run.count(X0 - 1, Y0 - 1, X0 + COLS, Y0 - 1, MAPFRAME), COLS + 2);
    EXPECT_EQ(run.count(X0 + COLS, Y0 - 1, X0 + COLS, Y0 + ROWS, MAPFRAME), ROWS + 2);
    EXPECT_EQ(run.count(X0 - 1, Y0 + ROWS, X0 + COLS, Y0 + ROWS, MAPFRAME), COLS + 2);
    EXPECT_EQ(run.count(X0 - 1, Y0 - 1, X0 - 1, Y0 + ROWS, MAPFRAME), ROWS + 2);
    EXPECT_TRUE(run.filled(X0 + COLS + 1, Y0, X0 + 287, Y0 + ROWS - 1, 0));
    EXPECT_TRUE(run.filled(X0, Y0 + ROWS + 1, X0 + 287, Y0 + 167, 0));
    // The object's own border past the map's frame.
    EXPECT_EQ(run.pixel(X0 + 288, Y0 + 100), BORDER);
    EXPECT_EQ(run.pixel(X0 + 200, Y0 + 168), BORDER);
}

TEST_P(Overview, AMapWiderThanTheObjectShowsItsFirstColumnsOnly) {
    // 300 x 100 cells: the first 288 columns, nothing past the object.
    const Scenario run = runscenario(world + park, mapscreen::withmap(tiles, 300, 100));
    ASSERT_EQ(document.mapcols, 300);
    for (int r = 30; r < 100; r += 7) {
        EXPECT_EQ(run.pixel(X0 + 287, Y0 + r), pattern(287, r)) << r;
        EXPECT_EQ(run.pixel(X0 + 288, Y0 + r), MAPFRAME)
            << "the map goes on: its frame on the border";
        EXPECT_EQ(run.pixel(X0 + 289, Y0 + r), 0) << "nothing outside the object";
    }
    EXPECT_TRUE(run.filled(X0, Y0 + 101, X0 + 287, Y0 + 167, 0));
}

struct Press {
    const char* name;
    int x, y;     // overview cell
    int asx, asy; // the map cell it counts as
};

class OverviewPress : public ::testing::TestWithParam<std::tuple<int, Press>> {};

TEST_P(OverviewPress, PlacesTheViewAndGoesBackToTheMapEditor) {
    const Tiles tiles{std::get<0>(GetParam())};
    const Press& p = std::get<1>(GetParam());
    const Scenario run = runscenario(world + "click left " + overviewcell(p.x, p.y) + "\n" + park,
                                     mapscreen::withmap(tiles, COLS, ROWS));
    const int x = std::clamp(p.asx - tiles.viewcols() / 2, 0, COLS - tiles.viewcols());
    const int y = std::clamp(p.asy - tiles.viewrows() / 2, 0, ROWS - tiles.viewrows());
    EXPECT_EQ(ui.curscreen, mapeditor.mapeditorscreen.curscreenvalue);
    EXPECT_EQ(mapeditor.mapx, x);
    EXPECT_EQ(mapeditor.mapy, y);
    EXPECT_EQ(run.message, topleft(x, y));
    EXPECT_EQ(run.pixel(tiles.x(1), tiles.y(1)), pattern(x + 1, y + 1)) << "the view drawn there";
}

INSTANTIATE_TEST_SUITE_P(
    Places, OverviewPress,
    ::testing::Combine(
        ::testing::Values(16, 8),
        ::testing::Values(Press{"TopLeft", 0, 0, 0, 0}, Press{"Middle", 50, 30, 50, 30},
                          Press{"MapsBottomRight", COLS - 1, ROWS - 1, COLS - 1, ROWS - 1},
                          Press{"RightOfTheMap", 200, 30, COLS - 1, 30},
                          Press{"BelowAndRight", 287, 167, COLS - 1, ROWS - 1})),
    [](const ::testing::TestParamInfo<std::tuple<int, Press>>& p) {
        return std::string(std::get<1>(p.param).name) +
               (std::get<0>(p.param) == 8 ? "EightPixelTiles" : "SixteenPixelTiles");
    });

TEST_P(Overview, DraggingTheCornerToTheOriginShowsSizeZero) {
    // The script ends while the right button is still held.
    const Scenario run =
        runscenario(world + "move 160 100\npress right\nmove 90 60\nmove " + std::to_string(X0) +
                        " " + std::to_string(Y0) + "\nwait 1\n",
                    map());
    EXPECT_EQ(run.message, "map size 0 x 0");
}

TEST_P(Overview, AResizeToTheOriginGivesTheSmallestMap) {
    const Scenario run = runscenario(world + resizeto(X0, Y0) + "key y\nwait 1\n" + park, map());
    const int vc = tiles.viewcols();
    const int vr = tiles.viewrows();
    EXPECT_EQ(document.mapcols, vc);
    EXPECT_EQ(document.maprows, vr);
    EXPECT_EQ(run.message, "map size " + std::to_string(vc) + " x " + std::to_string(vr));
    // Redrawn: the map's frame now just around the smaller map, black beyond.
    EXPECT_EQ(run.pixel(X0 + vc, Y0 + 2), MAPFRAME);
    EXPECT_TRUE(run.filled(X0 + vc + 1, Y0, X0 + 287, Y0 + 167, 0));
    EXPECT_EQ(run.pixel(X0 + 2, Y0 + 2), pattern(2, 2));
}

TEST_P(Overview, AResizeToTheFarCornerGivesTheLargestMapWithNewCellsOfTileZero) {
    const Scenario run = runscenario(world + resizeto(319, 199) + "key y\nwait 1\n" + park, map());
    EXPECT_EQ(document.mapcols, 287);
    EXPECT_EQ(document.maprows, 167);
    EXPECT_EQ(run.message, "map size 287 x 167");
    EXPECT_EQ(document.modified, 1);
    EXPECT_EQ(document.mapblock[59 * 287 + 99], pattern(99, 59));
    EXPECT_EQ(document.mapblock[59 * 287 + 100], 0);
    EXPECT_EQ(document.mapblock[166 * 287 + 286], 0);
    EXPECT_EQ(run.pixel(X0 + 287, Y0 + 2), MAPFRAME);
    EXPECT_EQ(run.pixel(X0 + 120, Y0 + 100), 0) << "tile 0's middle pixel";
}

TEST_P(Overview, ADeclinedResizeChangesNothingAndTakesTheFrameAway) {
    const Scenario run =
        runscenario(world + resizeto(X0 + 50, Y0 + 40) + "key n\nwait 1\n" + park, map());
    EXPECT_EQ(document.mapcols, COLS);
    EXPECT_EQ(document.maprows, ROWS);
    EXPECT_EQ(document.modified, 0);
    // Where the frame ran: the map's cells again.
    for (int c = 30; c <= 50; c += 5)
        EXPECT_EQ(run.pixel(X0 + c, Y0 + 40), pattern(c, 40)) << c;
    for (int r = 20; r <= 40; r += 5)
        EXPECT_EQ(run.pixel(X0 + 50, Y0 + r), pattern(50, r)) << r;
}

TEST_P(Overview, TheSameSizeAsksNothingAndChangesNothing) {
    // No question: the left press that follows goes to the overview.
    const Scenario run = runscenario(world + resizeto(X0 + COLS, Y0 + ROWS) + park + "click left " +
                                         overviewcell(0, 0) + "\n" + park,
                                     map());
    EXPECT_EQ(ui.curscreen, mapeditor.mapeditorscreen.curscreenvalue);
    EXPECT_EQ(document.mapcols, COLS);
    EXPECT_EQ(document.maprows, ROWS);
    EXPECT_EQ(document.modified, 0);
}

TEST_P(Overview, ShrinkingPastTheViewMovesTheViewInsideAndItsFrameWithIt) {
    // The view to the map's bottom-right, back to the overview with w, then
    // the map shrunk to 45 x 30.
    const Scenario run =
        runscenario(world + "click left " + overviewcell(COLS - 1, ROWS - 1) + "\nkey w\nwait 1\n" +
                        resizeto(X0 + 45, Y0 + 30) + "key y\nwait 1\n" + park,
                    map());
    const int x = 45 - tiles.viewcols();
    const int y = 30 - tiles.viewrows();
    EXPECT_EQ(document.mapcols, 45);
    EXPECT_EQ(document.maprows, 30);
    EXPECT_EQ(mapeditor.mapx, x);
    EXPECT_EQ(mapeditor.mapy, y);
    EXPECT_EQ(run.pixel(X0 + x, Y0 + y), VIEWFRAME);
    EXPECT_EQ(run.pixel(X0 + 44, Y0 + 29), VIEWFRAME);
    EXPECT_EQ(run.pixel(X0 + x + 1, Y0 + y + 1), pattern(x + 1, y + 1));
}

TEST_P(Overview, ARedoneShrinkUnderTheMapViewMovesTheViewInside) {
    // Shrunk to 45 x 30 and undone; the view to the bottom-right of the whole
    // map again; the shrink redone on the map view, whose redraw keeps it inside.
    const std::string undo = "down Ctrl\nkey z\nup Ctrl\nwait 1\n";
    const std::string redo = "down Ctrl\nkey y\nup Ctrl\nwait 1\n";
    const std::string corner = "click left " + overviewcell(COLS - 1, ROWS - 1) + "\n";
    runscenario(world + resizeto(X0 + 45, Y0 + 30) + "key y\nwait 1\n" + undo + corner + redo +
                    "move 160 100\nwait 1\n",
                map());
    EXPECT_EQ(ui.curscreen, mapeditor.mapeditorscreen.curscreenvalue);
    EXPECT_EQ(document.mapcols, 45);
    EXPECT_EQ(document.maprows, 30);
    EXPECT_EQ(mapeditor.mapx, 45 - tiles.viewcols());
    EXPECT_EQ(mapeditor.mapy, 30 - tiles.viewrows());
}

TEST_P(Overview, WorldTakesTheViewHomeWhichTheNextRedrawShows) {
    // The view placed away from the origin; the World item, then a resize.
    const int x = placedx(COLS - 1);
    const int y = placedy(ROWS - 1);
    const Scenario run = runscenario(world + "click left " + overviewcell(COLS - 1, ROWS - 1) +
                                         "\n" + "click left 120 182\nwait 1\n" + park,
                                     map());
    EXPECT_EQ(ui.curscreen, mapeditor.overviewscreen.curscreenvalue);
    EXPECT_EQ(mapeditor.mapx, 0);
    EXPECT_EQ(mapeditor.mapy, 0);
    EXPECT_EQ(run.pixel(X0 + x, Y0 + y), VIEWFRAME) << "drawn before the view went home";
}

TEST_P(Overview, AfterWorldAResizeShowsTheViewFrameAtTheTopLeft) {
    const int x = placedx(COLS - 1);
    const int y = placedy(ROWS - 1);
    const Scenario run = runscenario(world + "click left " + overviewcell(COLS - 1, ROWS - 1) +
                                         "\n" + "click left 120 182\nwait 1\n" +
                                         resizeto(X0 + 150, Y0 + 100) + "key y\nwait 1\n" + park,
                                     map());
    EXPECT_EQ(document.mapcols, 150);
    EXPECT_EQ(run.pixel(X0, Y0), VIEWFRAME);
    EXPECT_EQ(run.pixel(X0 + tiles.viewcols() - 1, Y0 + tiles.viewrows() - 1), VIEWFRAME);
    EXPECT_EQ(run.pixel(X0 + x, Y0 + y), pattern(x, y));
}

TEST_P(Overview, AResizeIsSavedWithTheMap) {
    const Scenario run =
        runscenario(world + resizeto(X0 + 120, Y0 + 40) + "key y\nwait 1\n" + "click left " +
                        overviewcell(0, 0) + "\n" + mapscreen::save(),
                    map());
    const mapfiles::Map saved = savedmap(mapscreen::savedfile(run));
    ASSERT_EQ(saved.cols, 120);
    ASSERT_EQ(saved.rows, 40);
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 120; ++c)
            ASSERT_EQ(saved.at(c, r), c < COLS ? pattern(c, r) : 0) << c << ", " << r;
}

INSTANTIATE_TEST_SUITE_P(BothTileSizes, Overview, ::testing::Values(16, 8), mapscreen::tilesname);
