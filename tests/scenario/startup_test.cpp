// Start-up as the user sees it: the title box, the startup file's report,
// and the tile editor that follows.
#include "document/document.h"
#include "shell/texts.h"
#include "support/casenames.h"
#include "support/scenario.h"
#include "tileeditor/state.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using testsupport::runscenario;
using testsupport::Scenario;

namespace {

// The leftmost and rightmost pixels of a row that are not black.
void extent(const Scenario& run, int y, int& left, int& right) {
    left = -1;
    right = -1;
    for (int x = 0; x < 320; ++x) {
        if (run.pixel(x, y) != 0) {
            if (left < 0) left = x;
            right = x;
        }
    }
}

} // namespace

TEST(StartUp, TitleBoxStandsCentredOverTheEmptyScreenWithTheLoadReport) {
    const Scenario run = runscenario("wait 3\n");
    ASSERT_TRUE(run.scriptended);
    EXPECT_EQ(run.message, "Couldn't find file \"tiles.dat\"");

    int left = 0;
    int right = 0;
    extent(run, 100, left, right);
    ASSERT_GT(left, 0);
    EXPECT_EQ(run.pixel(left, 100), 14) << "frame";
    EXPECT_EQ(run.pixel(right, 100), 14) << "frame";
    EXPECT_NEAR(left + right, 319, 1) << "centred";

    // The product name is drawn in the marked colour; nothing else is.
    int top = 0;
    while (top < 200 && run.pixel(160, top) == 0)
        ++top;
    EXPECT_GT(run.count(left, top, right, top + 12, 2), 20);
    EXPECT_EQ(run.count(left, top + 13, right, 187, 2), 0);
    EXPECT_GT(run.count(left, top, right, 187, 14), 100) << "yellow text";

    // No editor under the box yet.
    EXPECT_TRUE(run.filled(124, 0, 188, 64, 0));
    EXPECT_TRUE(run.filled(223, 0, 319, 40, 0));
}

TEST(StartUp, ALongMissingFileNameIsCutToFifteenCharacters) {
    const Scenario run = runscenario("wait 1\n", {.args = {"abcdefghijklmnopqrst"}});
    EXPECT_EQ(run.message, "Couldn't find file \"abcdefghijklmno\"");
}

std::string dismissalname(const ::testing::TestParamInfo<const char*>& param) {
    static const char* const names[] = {"Key", "F1", "LeftClick", "RightClick"};
    return names[param.index];
}

class TitleBoxDismissal : public ::testing::TestWithParam<const char*> {};

TEST_P(TitleBoxDismissal, ClosesTheBoxAndShowsTheEditor) {
    const Scenario run = runscenario(std::string(GetParam()) + "move 318 199\nwait 2\n");
    // The editor is up: the Edit Tile's grid and the Main Menu's grid.
    EXPECT_EQ(run.pixel(124, 0), 15);
    EXPECT_EQ(run.pixel(223, 0), 12);
    // The box has gone without a trace in the middle of the screen.
    EXPECT_EQ(run.pixel(160, 100), 0);
    // The load's report outlives the title box.
    EXPECT_EQ(run.message, "Couldn't find file \"tiles.dat\"");
}

INSTANTIATE_TEST_SUITE_P(AnyKeyOrButton, TitleBoxDismissal,
                         ::testing::Values("key x\n", "key F1\n", "click left 10 10\n",
                                           "click right 300 100\n"),
                         dismissalname);

TEST(StartUp, EditorStartsOnTileOneWithTheFirstClusterAndDots) {
    const Scenario run = runscenario("key x\nwait 1\nmove 318 199\nwait 1\n");
    // Colour 15 heads the Colour Selection, framed in white, and is framed
    // in dark grey in the Colour Map (cell 15 of the first row).
    EXPECT_EQ(run.pixel(108, 4), 15);
    EXPECT_EQ(run.pixel(109, 4), 15);
    EXPECT_EQ(run.pixel(15 * 7, 86 + 3), 8);
    EXPECT_EQ(run.pixel(14 * 7, 86 + 3), 15);
    // Bank 1: tile 1 framed in white in the second cell.
    EXPECT_EQ(run.pixel(127 + 24, 86), 15);
    // "Dots" in red on yellow in the Draw Mode box, its D in light red.
    EXPECT_GT(std::count(run.screen.begin() + 68 * 320, run.screen.begin() + 78 * 320, 4), 20);
    EXPECT_GT(std::count(run.screen.begin() + 68 * 320, run.screen.begin() + 78 * 320, 12), 5);
    EXPECT_EQ(document.curtile, 1);
    EXPECT_EQ(tileeditor.drawmode, DM_DOTS);
    EXPECT_EQ(ui.curcolour(), 15);
    EXPECT_EQ(document.modified, 0);
    ASSERT_EQ(document.clustercols, 4);
    ASSERT_EQ(document.clusterrows, 4);
    const int expected[4][4] = {{1, 2, 3, 4}, {7, 8, 9, 10}, {13, 14, 15, 16}, {19, 20, 21, 22}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(document.cluster[c][r], expected[r][c]) << c << "," << r;
}

TEST(StartUp, QuitFromTheFileMenuEndsWithTheBanner) {
    const Scenario run = testsupport::runscriptbinary("key x\nwait 1\nkey f\nkey q\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, BANNERTEXT);
}

TEST(StartUp, WithoutADisplayTheProgramEndsWithStatusTwoAndTheReason) {
    ::testing::internal::CaptureStderr();
    const Scenario run = runscenario("wait 1\n", {.host = {.mouse = true, .display = false}});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(run.scriptended);
    ASSERT_EQ(err.rfind(NOVGATEXT, 0), 0u) << err;
    EXPECT_GT(err.size(), std::string(NOVGATEXT).size()) << "the host's reason follows";
    EXPECT_EQ(err.back(), '\n');
}

// A key right after the one (or the click) that closed the title box is the
// editor's first: none is lost to the poll that first draws the pointer.
struct firstkeycase {
    const char* name;
    const char* script;
    const char* screen;
    bool keyboard = false;
};

class FirstKeyAfterTheTitleBox : public ::testing::TestWithParam<firstkeycase> {};

TEST_P(FirstKeyAfterTheTitleBox, ReachesTheEditor) {
    testsupport::ScenarioOptions options;
    if (GetParam().keyboard) options.args = {"/k"};
    const Scenario run = runscenario(GetParam().script, options);
    ASSERT_TRUE(run.scriptended);
    ASSERT_NE(currentscreen(), nullptr);
    EXPECT_STREQ(currentscreen()->name, GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndClicks, FirstKeyAfterTheTitleBox,
    ::testing::Values(
        firstkeycase{"KeyThenMap", "key x\nkey p\nwait 2\n", "map editor"},
        firstkeycase{"KeyThenHues", "key Enter\nkey h\nwait 2\n", "hue editor"},
        firstkeycase{"ClickThenMap", "click left 10 10\nkey p\nwait 2\n", "map editor"},
        firstkeycase{"KeyboardModeKeyThenMap", "key x\nkey p\nwait 2\n", "map editor", true}),
    testsupport::casename<firstkeycase>);

// A screen that cannot be registered ends start-up at once with a line that
// names it: none is left out of the program without a word.
TEST(StartUp, AScreenWhoseNameIsTakenEndsStartUp) {
    screen impostor{.name = "map editor"};
    ASSERT_EQ(registerscreen(impostor), 1);
    ::testing::internal::CaptureStderr();
    const Scenario run = runscenario("key x\nwait 2\n");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(run.scriptended);
    EXPECT_EQ(run.status, SCREENFAULTSTATUS);
    EXPECT_EQ(err, "MOSARIX: two screens are named \"map editor\"\n");
}
