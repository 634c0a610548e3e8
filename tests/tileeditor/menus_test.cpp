// The Main Menu's items by pointer and the Options Menu's Grid and Showall.
#include "document/document.h"
#include "hueeditor/screen.h"
#include "hueeditor/state.h"
#include "mapeditor/screen.h"
#include "mapeditor/state.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/menus.h"
#include "tileeditor/state.h"
#include "ui/object.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <functional>

using testsupport::runscenario;
using testsupport::Scenario;

namespace {

// Options Menu items: 1 x 2 cells of 80 x 10 from (239, 30).
std::string optionsitem(int item) {
    // Half a cell is added to the menu's corner, so item 0 is at (279, 35) and item 1 at (279,
    // 45).
    return points::at(279, 35 + item * 10);
}

} // namespace

// Where a menu must appear and in which colours. The width and height include the closing grid
// line: the File Menu's 1 x 9 cells of 80 x 10 make 81 x 91.
struct MenuPlace {
    const char* name;
    const char* keys; // what opens it
    int x, y, width, height, cols;
    int text, back, hot, grid;
};

// Lets GoogleTest name the case in its messages instead of printing the struct's bytes.
void PrintTo(const MenuPlace& c, std::ostream* os) {
    *os << c.name;
}

class MenuPlaces : public ::testing::TestWithParam<MenuPlace> {};

// The four corners must all have the grid's colour, so a menu that is shifted or smaller fails.
// The point one step inside the first corner shows the background.
TEST_P(MenuPlaces, LandBesideTheMainMenuInTheirColours) {
    const MenuPlace& m = GetParam();
    const Scenario run = runscenario(points::dismiss + points::park + m.keys);
    const int right = m.x + m.width - 1;
    const int bottom = m.y + m.height - 1;
    EXPECT_EQ(run.pixel(m.x, m.y), m.grid);
    EXPECT_EQ(run.pixel(right, m.y), m.grid);
    EXPECT_EQ(run.pixel(m.x, bottom), m.grid);
    EXPECT_EQ(run.pixel(right, bottom), m.grid);
    EXPECT_EQ(run.pixel(m.x + 1, m.y + 1), m.back);
    // The first item's label: its text and its hot letter.
    const int cellright = m.x + (m.width - 1) / m.cols - 1;
    // The area stops short of the cell's grid lines, whose colour is also that of the text in the
    // Main Menu and of the hot letter in the others. For the Main Menu it ends at x 223 + 96 / 2 -
    // 1 = 270. The lower limits ask for visible letters without fixing their exact shape.
    EXPECT_GT(run.count(m.x + 1, m.y + 1, cellright, m.y + 9, m.text), 10);
    EXPECT_GT(run.count(m.x + 1, m.y + 1, cellright, m.y + 9, m.hot), 5);
}

// The Main Menu is on the screen from the start and so needs no keys.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuPlaces,
    ::testing::Values(MenuPlace{"Main", "", 223, 0, 97, 41, 2, 12, 14, 4, 12},
                      MenuPlace{"File", "key f\n", 223, 10, 81, 91, 1, 12, 15, 1, 1},
                      MenuPlace{"Tools", "key t\n", 255, 30, 65, 81, 1, 12, 15, 1, 1},
                      MenuPlace{"Options", "key o\n", 239, 30, 81, 21, 1, 12, 15, 1, 1}),
    [](const ::testing::TestParamInfo<MenuPlace>& p) { return std::string(p.param.name); });

// Without grid lines the Edit Tile moves by one pixel to (125, 1), and a border takes the place of
// the outer line at x 124. A grid of -1 stands for none.
TEST(OptionsMenu, GridOffGivesTheEditTileABorderInItsPlace) {
    const Scenario run =
        runscenario(points::dismiss + points::dot(0, 0) + points::park + "key o\nkey g\n");
    EXPECT_EQ(tileeditor.gridlabel[0], ' ');
    EXPECT_EQ(ui.edittile->x, 125);
    EXPECT_EQ(ui.edittile->y, 1);
    EXPECT_EQ(ui.edittile->grid, -1);
    EXPECT_EQ(run.pixel(124, 30), 15) << "the border";
    EXPECT_EQ(run.pixel(128, 30), 0) << "no grid line between the cells";
    // The cell now also covers column 128 and row 4, where a grid line ran before, so it is 4 x 4
    // pixels instead of 3 x 3.
    EXPECT_TRUE(run.filled(125, 1, 128, 4, 15)) << "pixel (0, 0) fills its whole cell";
}

TEST(OptionsMenu, GridOnAgainPutsTheGridBack) {
    // The key switches the grid off and the click on the first item switches it on again. The menu
    // stays open through both, and the click at (20, 150), outside it, closes it before the pixels
    // are read.
    const Scenario run =
        runscenario(points::dismiss + "key o\nkey g\n" + points::click("left", optionsitem(0)) +
                    points::click("left", "20 150") + points::park);
    EXPECT_EQ(tileeditor.gridlabel[0], '*');
    EXPECT_EQ(ui.edittile->x, 124);
    EXPECT_EQ(ui.edittile->y, 0);
    EXPECT_EQ(ui.edittile->grid, 15);
    EXPECT_EQ(ui.edittile->border, -1);
    EXPECT_EQ(run.pixel(128, 30), 15) << "a grid line";
    EXPECT_EQ(run.pixel(125, 30), 0) << "a cell";
}

TEST(OptionsMenu, ShowallTogglesTheTileSelectionAndTheMarker) {
    runscenario(points::dismiss + "key o\nkey s\n");
    EXPECT_EQ(tileeditor.showall, 1);
    EXPECT_EQ(tileeditor.showalllabel[0], '*');
    EXPECT_EQ(tileeditor.tileselection->cols, 16);
}

// The point (20, 150) lies on the Colour Map, in column 2 and row 10, which is colour 162. The
// click that closes the menu must not be passed on, or 162 would become the current colour.
TEST(OptionsMenu, AClickOutsideChangesNothingAndPutsTheScreenBack) {
    const Scenario run =
        runscenario(points::dismiss + "key o\n" + points::click("left", "20 150") + points::park);
    EXPECT_EQ(ui.recentcolours[0], 15) << "the click went to no colour";
    EXPECT_EQ(tileeditor.showall, 0);
    EXPECT_EQ(ui.edittile->grid, 15);
    EXPECT_EQ(run.pixel(226, 33), 14) << "the Main Menu under the Options Menu";
    // The Options Menu covered this point, but the Main Menu ends at y 40, so black has to come
    // back here.
    EXPECT_EQ(run.pixel(300, 45), 0) << "the black under its second item";
    EXPECT_EQ(run.pixel(126, 85), 15) << "the Tile Selection's border";
}

// One Main Menu item: its place in the menu, what the script goes on with after the click, and the
// check made when the run is over, on its result or on the editor's state.
struct MainItem {
    const char* name;
    int item;
    const char* after; // what the user does next
    std::function<bool(const Scenario&)> done;
};

void PrintTo(const MainItem& c, std::ostream* os) {
    *os << c.name;
}

class MainMenuItems : public ::testing::TestWithParam<MainItem> {};

// The dot at (5, 5) comes first because Undo needs a change to take back and the Tools case needs
// a pixel to move.
TEST_P(MainMenuItems, DoWhatTheirLabelsSay) {
    const MainItem& c = GetParam();
    const Scenario run = runscenario(points::dismiss + points::dot(5, 5) +
                                     points::click("left", points::mainitem(c.item)) + c.after);
    EXPECT_TRUE(c.done(run));
}

// Tools and Optns only open a menu, so a further key picks something in it. Under Tools, "r" moves
// the dot one pixel to the right, from (5, 5) to (6, 5).
INSTANTIATE_TEST_SUITE_P(
    Items, MainMenuItems,
    ::testing::Values(
        MainItem{"File", 0, "",
                 [](const Scenario& r) { return r.message == "File = \"tiles.dat\""; }},
        MainItem{"Undo", 1, "",
                 [](const Scenario&) { return document.tileset[1][5 * 16 + 5] == 0; }},
        MainItem{"More", 2, "",
                 [](const Scenario& r) {
                     // Banks count from 0 in the state and from 1 in the message, so bank 1 is
                     // shown as 2.
                     return tileeditor.curbank == 1 && r.message == "tile bank 2 (of 8)";
                 }},
        MainItem{"Zoom", 3, "",
                 [](const Scenario&) {
                     return tileeditor.zoommode == 1 && tileeditor.zoomlabel[0] == '*';
                 }},
        MainItem{"Map", 4, "",
                 [](const Scenario&) {
                     return ui.curscreen == mapeditor.mapeditorscreen.curscreenvalue;
                 }},
        MainItem{"Tools", 5, "key r\n",
                 [](const Scenario&) { return document.tileset[1][5 * 16 + 6] == 15; }},
        MainItem{"Hues", 6, "",
                 [](const Scenario&) {
                     return ui.curscreen == hueeditor.hueeditorscreen.curscreenvalue;
                 }},
        MainItem{"Optns", 7, "key g\n",
                 [](const Scenario&) { return tileeditor.gridlabel[0] == ' '; }}),
    [](const ::testing::TestParamInfo<MainItem>& p) { return std::string(p.param.name); });
