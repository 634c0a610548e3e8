// F1 over each object of the tile editor opens that object's help.
#include "support/casenames.h"
#include "support/helpcheck.h"
#include "support/scenario.h"
#include "support/screenpoints.h"

#include <gtest/gtest.h>

#include <string>

using testsupport::casename;
using testsupport::runscenario;
using testsupport::showshelp;

namespace {

// Moves the pointer over an object, presses F1 and checks that the help box carries that object's
// title. A case holds the steps that bring the object onto the screen, a point inside it and the
// expected heading. One test body serves both lists below, the tile editor's and the map editor's,
// so a new object needs no more than a new row.
struct HelpCase {
    const char* name;
    // Empty when the object is already there after points::dismiss; otherwise complete script
    // lines, each with its newline, since the move is appended directly.
    const char* before; // steps that arrange the screen
    int x, y;
    const char* title;
};

} // namespace

class ObjectHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(ObjectHelp, FOneOverTheObjectShowsItsText) {
    const HelpCase& c = GetParam();
    // The script ends while the help box waits for a click.
    const auto run = runscenario(points::dismiss + c.before + "move " + points::at(c.x, c.y) +
                                 "\nkey F1\nwait 1\n");
    EXPECT_TRUE(showshelp(run, c.title));
}

INSTANTIATE_TEST_SUITE_P(
    TileEditor, ObjectHelp,
    ::testing::Values(HelpCase{"EditTile", "", 150, 30, "[Edit Tile]"},
                      HelpCase{"ZoomedCluster", "key z\n", 200, 100, "[Zoomed Cluster]"},
                      HelpCase{"DrawMode", "", 150, 72, "[Draw Mode]"},
                      HelpCase{"Cluster", "", 30, 30, "[Cluster]"},
                      HelpCase{"ClusterSizer", "", 69, 66, "[Cluster Sizer]"},
                      HelpCase{"TileSelection", "", 200, 120, "[Tile Selection]"},
                      HelpCase{"ColourMap", "", 50, 130, "[Colour Map]"},
                      HelpCase{"ColourSelection", "", 111, 30, "[Colour Selection]"}),
    casename<HelpCase>);

// These cases first go to the map editor with key p, and the waits let the new screen come up
// before the pointer moves.
INSTANTIATE_TEST_SUITE_P(MapEditor, ObjectHelp,
                         ::testing::Values(HelpCase{"Map", "key p\nwait 1\n", 100, 80, "[Map]"},
                                           HelpCase{"MapMenu", "key p\nwait 1\n", 100, 182,
                                                    "[Map Menu]"},
                                           HelpCase{"Overview", "key p\nwait 1\nkey w\nwait 1\n",
                                                    100, 100, "[Global Map Overview]"}),
                         casename<HelpCase>);
