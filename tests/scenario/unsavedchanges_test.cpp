// Quit asks whenever the document holds changes not saved: after a right
// press on the Map that wrote nothing because the map is small, and after
// an import that took the picture's colours; not after an import that took
// none.
#include "scenario/mapscreen.h"
#include "support/pcxscenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::Scenario;
using testsupport::ScenarioOptions;

namespace {

const std::string quit = "key f\nkey q\nwait 1\n";

// Whether Quit asked: the question waits for an answer, so the script runs
// out with the program still up; without it the program ends.
bool quitasks(const std::string& script, const ScenarioOptions& options) {
    const Scenario run = testsupport::runscriptbinary(script + quit, options);
    EXPECT_TRUE(run.scriptended || run.status == 0) << run.status;
    return run.scriptended;
}

ScenarioOptions withpicture() {
    ScenarioOptions options;
    options.workdir = testsupport::pcxfixture(testsupport::PcxEncoder::pillow, 64, 32, 3).workdir;
    return options;
}

} // namespace

TEST(UnsavedChanges, QuitAsksAfterEveryRightPressOnTheMapAndEveryColourImport) {
    const mapscreen::Tiles tiles{16};
    struct Case {
        const char* what;
        std::string script;
        ScenarioOptions options;
        bool asks;
    };
    const std::vector<Case> cases = {
        {"into the map editor and out", mapscreen::enter + "key t\nwait 1\n",
         mapscreen::withmap(tiles, 5, 3), false},
        {"a tile painted right of a 5 x 3 map",
         mapscreen::enter + "click left " + tiles.cell(1, 1) + "\nclick right " + tiles.cell(7, 0) +
             "\nkey t\nwait 1\n",
         mapscreen::withmap(tiles, 5, 3), true},
        {"a block placed below a 5 x 3 map",
         mapscreen::enter + "drag left " + tiles.cell(0, 0) + " " + tiles.cell(1, 1) +
             "\nclick right " + tiles.cell(2, 4) + "\nkey t\nwait 1\n",
         mapscreen::withmap(tiles, 5, 3), true},
        {"a picture imported with Colours on",
         points::dismiss + testsupport::importoffered() + "key Esc\nwait 1\n", withpicture(), true},
        {"a picture imported with Colours off",
         points::dismiss + "key f\nkey c\nkey Esc\n" + testsupport::importoffered() +
             "key Esc\nwait 1\n",
         withpicture(), false},
        {"an import refused", points::dismiss + testsupport::importnamed("none.pcx") + "key Esc\n",
         withpicture(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(quitasks(c.script, c.options), c.asks);
    }
}
