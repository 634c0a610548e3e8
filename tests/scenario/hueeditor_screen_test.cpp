// The hue editor screen: the ways in and out, where its objects are, that it
// leaves nothing of the other screens behind, its menu and its help.
#include "base/geometry.h"
#include "document/document.h"
#include "hueeditor/screen.h"
#include "hueeditor/state.h"
#include "mapeditor/screen.h"
#include "mapeditor/state.h"
#include "support/casenames.h"
#include "support/helpcheck.h"
#include "support/huescreen.h"
#include "support/pngfile.h"
#include "tileeditor/screen.h"
#include "tileeditor/state.h"
#include "ui/menu.h"
#include "ui/message.h"
#include "ui/object.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace huetesting;
using testsupport::runscenario;
using testsupport::Scenario;
using testsupport::ScenarioOptions;
using namespace huepoints;

namespace {

// One way in: the colour clicked in the tile editor and the hue the editor must then hold. They
// differ for colours below sixteen, so 5 expects 16 while 200 expects 200.
struct EnterCase {
    int colour;
    int hue;
};

} // namespace

class HueEntering : public ::testing::TestWithParam<EnterCase> {};

// The colour is picked in the tile editor first and key h follows; the pointer is parked at the
// end so that it covers none of the pixels read.
TEST_P(HueEntering, TheCurrentColourBecomesTheHueRaisedToSixteen) {
    const EnterCase& c = GetParam();
    const HueRun r = runhues(points::dismiss + "click left " + points::colourcell(c.colour) +
                                 "\nkey h\n" + points::park,
                             startwith(patterncolours()));
    EXPECT_EQ(ui.curscreen, hueeditor.hueeditorscreen.curscreenvalue);
    EXPECT_EQ(hueeditor.curhue, c.hue);
    // No range is selected on entry: -1 is no hue number, and the message checked below gives one
    // colour, not two ends.
    EXPECT_EQ(hueeditor.endhue, -1);
    EXPECT_EQ(r.run.pixel(cellx(c.hue), celly(c.hue)), 8) << "its cell is marked";
    EXPECT_EQ(r.run.pixel(SAMPLE_X + 30, SAMPLE_Y + 30), c.hue);
    char message[40];
    // The three figures restate what patterncolours() gives a hue, so the two must change
    // together. Hue 200 has red 200 % 64 = 8, green 221 % 64 = 29 and blue 1000 % 64 = 40; %2d
    // pads the 8 with a space.
    std::snprintf(message, sizeof message, "red=%2d, green=%2d, blue=%2d", c.hue % 64,
                  (c.hue + 21) % 64, c.hue * 5 % 64);
    EXPECT_EQ(r.run.message, message);
}

// One colour below the limit, one well above it, and 16 itself, which must stay as it is.
INSTANTIATE_TEST_SUITE_P(Hues, HueEntering,
                         ::testing::Values(EnterCase{5, 16}, EnterCase{200, 200},
                                           EnterCase{16, 16}));

// No colour is picked, so the start-up colour decides the hue. A plain TEST may share the suite
// name with the TEST_P above, because the instantiated tests run under the prefix "Hues/".
TEST(HueEntering, TheTileEditorsHuesItemEntersToo) {
    runscenario(points::dismiss + "click left " + points::mainitem(6) + "\n" + points::park);
    EXPECT_EQ(ui.curscreen, hueeditor.hueeditorscreen.curscreenvalue);
    EXPECT_EQ(hueeditor.curhue, 16);
}

namespace {

// A way out: name becomes part of the test's name, steps is the script text run once hue 77 is
// selected.
struct LeaveCase {
    const char* name;
    std::string steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LeaveCase; without it a failure would print the struct as raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

class HueLeaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(HueLeaving, TheCurrentHueBecomesTheTileEditorsColour) {
    const HueRun r =
        runhues(enter + select(77) + GetParam().steps + points::park, startwith(patterncolours()));
    EXPECT_EQ(ui.curscreen, tileeditor.tileeditorscreen.curscreenvalue);
    EXPECT_EQ(ui.curcolour(), 77);
    EXPECT_EQ(r.run.message, "colour 77");
    // The Colour Map marks it in dark grey, the Colour Selection shows it first.
    EXPECT_EQ(r.run.pixel(77 % 16 * 7, 86 + 77 / 16 * 6), 8);
    // The mark above is looked for at (91, 110), column 13 and row 4 of cells 7 x 6. Sixteen such
    // columns end at x 111, so 112 is the first pixel right of them.
    EXPECT_EQ(r.run.pixel(112, 4), 77);
}

INSTANTIATE_TEST_SUITE_P(Hues, HueLeaving,
                         ::testing::Values(LeaveCase{"KeyT", "key t\n"},
                                           LeaveCase{"TilesItem",
                                                     "click left " + menuitem(0) + "\n"}),
                         testsupport::casename<LeaveCase>);

// The raising to sixteen belongs to entering only: hue 3, selected inside the editor, comes back
// as colour 3.
TEST(HueLeaving, AFixedHueSelectedLastIsHandedOnToo) {
    runscenario(enter + select(3) + "key t\n" + points::park);
    EXPECT_EQ(ui.curcolour(), 3);
}

TEST(HueLeaving, TheMapKeyGoesToTheMapEditorWithTheHueAsTheColour) {
    runscenario(enter + select(77) + "key p\n" + points::park);
    EXPECT_EQ(ui.curscreen, mapeditor.mapeditorscreen.curscreenvalue);
    EXPECT_EQ(ui.curcolour(), 77);
}

namespace {

// The parameter is "" or "/8", neither of which GoogleTest accepts as a test name. An empty string
// has '\0' as its first character and so means the sixteen pixel tiles.
std::string tilesizename(const ::testing::TestParamInfo<const char*>& param) {
    return *param.param ? "EightPixelTiles" : "SixteenPixelTiles";
}

// The rectangle an object covers on the screen, its border included.
struct area {
    // Both corners belong to the area.
    int x1, y1, x2, y2;
};

area covered(const object* ob) {
    // Border colour 0 counts as a border, only a negative value means none. An object at x 4 and
    // 64 wide with a border covers 3 to 68.
    const int b = ob->border >= 0 ? 1 : 0;
    return {ob->x - b, ob->y - b, ob->x + ob->width - 1 + b, ob->y + ob->height - 1 + b};
}

// The shown page's pixels outside every area that are not black.
int strays(const Scenario& run, const std::vector<area>& areas) {
    int n = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // Areas may overlap; lying in one of them is enough.
            bool inside = false;
            for (const area& a : areas)
                inside = inside || (x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2);
            if (!inside && run.pixel(x, y) != 0) {
                // Each stray pixel is reported without ending the scan, and already fails the
                // test. The unary plus makes a byte-sized value print as a number rather than a
                // character.
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << +run.pixel(x, y);
                ++n;
            }
        }
    return n;
}

// The pointer, parked at the bottom right.
constexpr area pointerarea = {310, 190, 319, 199};

// What the hue editor shows: its objects, the Cluster, the message area and
// the pointer.
std::vector<area> huescreenareas() {
    // The places are read from the live objects, so call this after the run, which sets the tile
    // size and the Cluster's size. The script must end with points::park, or the pointer itself
    // counts as strays.
    return {covered(hueeditor.huemap),
            covered(hueeditor.huesample),
            covered(hueeditor.huecomposition),
            covered(hueeditor.huemenu->object),
            covered(ui.clusterobject),
            covered(ui.messagearea),
            pointerarea};
}

// The run's shots before.png and after.png are alike above the message area.
::testing::AssertionResult sameabovemessagearea(const Scenario& run) {
    testsupport::RgbImage before;
    testsupport::RgbImage after;
    if (!testsupport::readpng(run.workdir + "/before.png", before) ||
        !testsupport::readpng(run.workdir + "/after.png", after))
        return ::testing::AssertionFailure() << "the shots are not readable";
    int differ = 0;
    // Stops short of the row at y - 1, where the message area's border lies; the message may
    // differ between the two shots.
    for (int y = 0; y < ui.messagearea->y - 1; ++y)
        for (int x = 0; x < 320; ++x)
            differ += before.at(x, y) != after.at(x, y);
    if (differ != 0)
        return ::testing::AssertionFailure() << differ << " pixels differ above the message area";
    return ::testing::AssertionSuccess();
}

} // namespace

class HueArrangement : public ::testing::TestWithParam<const char*> {};

TEST_P(HueArrangement, ObjectsSitAtTheirPlacesAndNothingElseIsOnTheScreen) {
    ScenarioOptions options;
    // An empty parameter leaves the argument list empty instead of passing an empty argument.
    if (*GetParam()) options.args = {GetParam()};
    const Scenario run = runscenario(enter + points::park, options);
    // Opposite corners of a frame fix an object's place and size; a black pixel just past an edge,
    // as at x 113, shows that it ends there.
    EXPECT_EQ(run.pixel(0, 70), 15) << "Hue Map grid";
    EXPECT_EQ(run.pixel(112, 166), 15);
    EXPECT_EQ(run.pixel(113, 166), 0);
    EXPECT_EQ(run.pixel(124, 0), 15) << "Hue Sample border";
    EXPECT_EQ(run.pixel(190, 66), 15);
    EXPECT_EQ(run.pixel(191, 66), 0);
    EXPECT_EQ(run.pixel(159, 102), 15) << "Hue Composition border";
    EXPECT_EQ(run.pixel(256, 167), 15);
    EXPECT_EQ(run.pixel(263, 0), 12) << "Hue Menu grid";
    EXPECT_EQ(run.pixel(262, 0), 0);
    EXPECT_EQ(run.pixel(319, 60), 12);
    EXPECT_EQ(run.pixel(3, 0), 15) << "the Cluster's border";
    // The Cluster's bottom right corner moves with the tile size: (68, 65) for sixteen pixel
    // tiles, (36, 33) for eight.
    EXPECT_EQ(run.pixel(4 + 4 * geometry.tilewidth, 1 + 4 * geometry.tileheight), 15);
    EXPECT_EQ(strays(run, huescreenareas()), 0);
}

// A colour below sixteen would come back as 16 and make the shots differ. The pointer is parked
// before both shots for the same reason.
TEST_P(HueArrangement, LeavingGivesBackTheTileEditorAsItWas) {
    ScenarioOptions options;
    if (*GetParam()) options.args = {GetParam()};
    // Colour 40 first, so that coming back changes no colour.
    const Scenario run =
        runscenario(points::dismiss + "click left " + points::colourcell(40) + "\n" + points::park +
                        "shot before.png\nkey h\n" + points::park + "key t\n" + points::park +
                        "shot after.png\n",
                    options);
    EXPECT_TRUE(sameabovemessagearea(run));
    EXPECT_EQ(ui.curscreen, tileeditor.tileeditorscreen.curscreenvalue);
}

// Covers the whole suite, the TEST_P cases further down included.
INSTANTIATE_TEST_SUITE_P(Hues, HueArrangement, ::testing::Values("", "/8"), tilesizename);

namespace {

// The Map Menu's Hues item (4 x 1 cells of 48 x 10 from (0, 177)): the other
// way in from the map editor.
const std::string mapmenuhues = "click left 72 182\n";

} // namespace

// The map view spans the full width of the screen, so whatever is not cleared on leaving it can
// show between the hue editor's objects.
TEST_P(HueArrangement, FromTheMapEditorNothingOfTheMapIsLeftBehind) {
    ScenarioOptions options;
    if (*GetParam()) options.args = {GetParam()};
    const Scenario run =
        runscenario(points::dismiss + "key p\n" + points::park + "key h\n" + points::park, options);
    EXPECT_EQ(ui.curscreen, hueeditor.hueeditorscreen.curscreenvalue);
    EXPECT_EQ(hueeditor.curhue, 16);
    EXPECT_EQ(strays(run, huescreenareas()), 0);
}

TEST_P(HueArrangement, TheMapEditorIsAsItWasAfterAVisitToTheHueEditor) {
    ScenarioOptions options;
    if (*GetParam()) options.args = {GetParam()};
    const Scenario run =
        runscenario(points::dismiss + "key p\n" + points::park + "shot before.png\n" + mapmenuhues +
                        points::park + "key p\n" + points::park + "shot after.png\n",
                    options);
    EXPECT_EQ(ui.curscreen, mapeditor.mapeditorscreen.curscreenvalue);
    EXPECT_TRUE(sameabovemessagearea(run));
}

TEST(HueScreen, TheClusterShowsAtTheSizeTheMapEditorLeftIt) {
    // A copy of 2 x 1 map cells becomes the cluster when the map editor is left.
    const Scenario run = runscenario(points::dismiss + "key p\n" + points::park +
                                     "drag left 8 8 24 8\nkey h\n" + points::park);
    // The pixel positions below hold only for this size, hence ASSERT.
    ASSERT_EQ(document.clustercols, 2);
    ASSERT_EQ(document.clusterrows, 1);
    EXPECT_EQ(run.pixel(3, 0), 15) << "the Cluster's border";
    EXPECT_EQ(run.pixel(4 + 32, 1 + 16), 15);
    // The start-up Cluster of 4 x 4 reached to (68, 65); this checks right of the new one, the
    // next line below it.
    EXPECT_TRUE(run.filled(4 + 33, 0, 4 + 64, 1 + 64, 0)) << "nothing of a 4 x 4 Cluster";
    EXPECT_TRUE(run.filled(3, 1 + 17, 4 + 32, 1 + 64, 0));
}

TEST(HueScreen, TheClusterIsShownButTakesNoPresses) {
    runscenario(enter + "click left " + points::clustercell(2, 2) + "\nclick right " +
                points::clustercell(0, 3) + "\n" + points::park);
    // Cell (2, 2) holds 1 + 2 + 2 x 6 = 15 at start-up, so a left press that got through would
    // show here.
    EXPECT_EQ(document.curtile, 1) << "no tile was selected";
    // The cluster is indexed column first: column 0, row 3 holds 1 + 0 + 3 x 6 = 19, six being the
    // widest cluster of sixteen pixel tiles.
    EXPECT_EQ(document.cluster[0][3], 19) << "the cell keeps the tile start-up gave it";
    EXPECT_EQ(ui.curscreen, hueeditor.hueeditorscreen.curscreenvalue);
}

TEST(HueMenu, TheItemsRunBlendDimBrightAndUndo) {
    colours start = patterncolours();
    // Only the two ends matter, since Blend overwrites 101 and 102. The step is the difference
    // over four hues, not three gaps: red goes up by 30 / 4, and 103 keeps its own 30. The offset
    // is cut to a whole number, so blue 101 is 40 - 7 = 33.
    start[100] = {0, 20, 40};
    start[103] = {30, 20, 10};
    // Blend (steps 7.5, 0 and -7.5): red 0 7 15 30, green 20, blue 40 33 25 10;
    // then Dim: red 0 6 13 27, green 18, blue 36 29 22 9. Bright after a new
    // selection, and Undo takes it back.
    const HueRun r =
        runhues(enter + region(100, 103) + "click left " + menuitem(2) + "\n" + "click left " +
                    menuitem(3) + "\n" + region(100, 103) + "click left " + menuitem(4) + "\n" +
                    "click left " + menuitem(5) + "\n" + points::park,
                startwith(start));
    // Starting from the whole table makes the test fail too if a hue outside 100 to 103 changes.
    colours expected = start;
    // These are the dimmed values, each nine tenths of the blended one rounded down: blue 33 gives
    // 29, red 15 gives 13. Undo must take back Bright alone, not Dim or Blend.
    expected[100] = {0, 18, 36};
    expected[101] = {6, 18, 29};
    expected[102] = {13, 18, 22};
    expected[103] = {27, 18, 9};
    EXPECT_TRUE(holds(expected));
    // The range is still selected after Undo, so the message gives both its ends.
    EXPECT_EQ(r.run.message, "r= 0, g=18, b=36 to r=27, g=18, b= 9");
}

TEST(HueMenu, TheMapItemGoesToTheMapEditor) {
    runscenario(enter + select(77) + "click left " + menuitem(1) + "\n" + points::park);
    EXPECT_EQ(ui.curscreen, mapeditor.mapeditorscreen.curscreenvalue);
    EXPECT_EQ(ui.curcolour(), 77);
}

namespace {

// A point inside an object and the start of the help expected there.
struct HelpCase {
    const char* name;
    int x, y;
    const char* text; // the help text begins with it
};

void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.name;
}

class HueHelp : public ::testing::TestWithParam<HelpCase> {};

} // namespace

TEST_P(HueHelp, FOneOverTheObjectShowsItsText) {
    const HelpCase& c = GetParam();
    // The pointer is not parked here: it must still be over the object when F1 is pressed, as its
    // place chooses the text.
    const Scenario run = runscenario(enter + "move " + points::at(c.x, c.y) + "\nkey F1\nwait 1\n");
    EXPECT_TRUE(testsupport::showshelp(run, c.text));
}

// The points lie well inside the frames checked in HueArrangement, such as (150, 30) in the Hue
// Sample's 124 to 190. The Cluster has help here although it takes no presses.
INSTANTIATE_TEST_SUITE_P(
    Hues, HueHelp,
    ::testing::Values(
        HelpCase{"HueMap", 50, 120, "[Hue Map]\n\nThis area shows all the available hues."},
        HelpCase{"HueSample", 150, 30, "[Hue Sample]\n\nThe hue sample shows"},
        HelpCase{"HueComposition", 200, 140, "[Hue Composition]\n\nThis area shows the red"},
        HelpCase{"HueMenu", 291, 25, "[Hue Menu]\n\n"},
        HelpCase{"Cluster", 30, 30,
                 "[Cluster]\n\nThe cluster is a group of tiles\nwhich can be pasted in a "
                 "block\ninto the global map. It appears on"}),
    testsupport::casename<HelpCase>);
