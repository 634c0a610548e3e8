// F1 over each object of the tile editor opens that object's help.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"
#include "support/screenpoints.h"
#include "ui/help.h"
#include "ui/object.h"

using testsupport::runscenario;

namespace {

struct HelpCase {
    const char* name;
    const char* before; // steps that arrange the screen
    int x, y;
    const char* title;
};

std::string helpcasename(const ::testing::TestParamInfo<HelpCase>& param) {
    return param.param.name;
}

} // namespace

class ObjectHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(ObjectHelp, FOneOverTheObjectShowsItsText) {
    const HelpCase& c = GetParam();
    // The script ends while the help box waits for a click.
    const auto run = runscenario(points::dismiss + c.before + "move " + std::to_string(c.x) + " " +
                                 std::to_string(c.y) + "\nkey F1\nwait 1\n");
    EXPECT_EQ(run.message, "click to continue...");
    ASSERT_NE(currentobject, nullptr);
    EXPECT_EQ(std::string(helptext(currentobject)).rfind(c.title, 0), 0u)
        << helptext(currentobject);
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
    helpcasename);

INSTANTIATE_TEST_SUITE_P(MapEditor, ObjectHelp,
                         ::testing::Values(HelpCase{"Map", "key p\nwait 1\n", 100, 80, "[Map]"},
                                           HelpCase{"MapMenu", "key p\nwait 1\n", 100, 182,
                                                    "[Map Menu]"},
                                           HelpCase{"Overview", "key p\nwait 1\nkey w\nwait 1\n",
                                                    100, 100, "[Global Map Overview]"}),
                         helpcasename);
