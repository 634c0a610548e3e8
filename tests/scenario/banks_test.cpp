// More: stepping through the tile banks; the Showall view.
#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "support/headless.h"
#include "support/scenario.h"
#include "scenario/screenlayout.h"
#include "tileeditor/state.h"
#include "tileeditor/tileselection.h"

using testsupport::runscenario;
using testsupport::Scenario;

namespace {

std::string repeat(const std::string& step, int times)
{
    std::string script;
    for (int i = 0; i < times; ++i)
        script += step;
    return script;
}

} // namespace

TEST(Banks, MoreShowsTheNextBankAndWrapsAfterTheLast)
{
    const Scenario run = runscenario(layout::dismiss + "key m\n" + layout::parkpointer);
    EXPECT_EQ(curbank, 1);
    EXPECT_EQ(run.message, "tile bank 2 (of 8)");
    // Bank 2 holds tiles 32 to 63: none is the current tile 1, so every frame is grey.
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(run.pixel(layout::SEL_X + c * 24, layout::SEL_Y), 7) << c;
}

TEST(Banks, EightMoresComeBackToTheFirstBank)
{
    const Scenario run = runscenario(layout::dismiss + repeat("key m\n", 8) + layout::parkpointer);
    EXPECT_EQ(curbank, 0);
    EXPECT_EQ(run.message, "tile bank 1 (of 8)");
    EXPECT_EQ(run.pixel(layout::SEL_X + 24, layout::SEL_Y), 15) << "tile 1 framed in white";
}

TEST(Banks, EightPixelTilesHaveTwoBanks)
{
    const Scenario run = runscenario(layout::dismiss + "key m\n" + layout::parkpointer, {.args = {"/8"}});
    EXPECT_EQ(run.message, "tile bank 2 (of 2)");
    EXPECT_EQ(curbank, 1);
}

// The Showall view, entered the way the Options Menu does it.
TEST(Showall, SamplesEveryTileAndFramesTheCurrentOneInWhite)
{
    // Tile 1 gets a dot at (2, 4), the second sampled column and row.
    runscenario(layout::dismiss + "click right " + layout::editcell(2, 4) + "\n" + layout::parkpointer);
    toggleshowall();
    EXPECT_EQ(showall, 1);
    // Tile 1 is cell (1, 0) of 9 x 6 pixels from (127, 86), behind a grey grid.
    EXPECT_EQ(testsupport::shownpixel(127 + 9 + 1 + 1, 86 + 1 + 1), 15);
    EXPECT_EQ(testsupport::shownpixel(127 + 9 + 1, 86 + 1), 0);
    EXPECT_EQ(testsupport::shownpixel(127 + 9, 86 + 3), 15) << "white frame";
    EXPECT_EQ(testsupport::shownpixel(127, 86 + 3), 7) << "grey grid";
    EXPECT_EQ(testsupport::shownpixel(127 + 16 * 9, 86 + 16 * 6), 7) << "16 x 16 cells";
    EXPECT_EQ(testsupport::shownpixel(126, 85), 0) << "no border";

    selecttile(17);
    EXPECT_EQ(curtile, 17);
    EXPECT_EQ(testsupport::shownpixel(127 + 9 + 4, 86), 7) << "the grid is back where the frame was";
    EXPECT_EQ(testsupport::shownpixel(127 + 9 + 4, 86 + 12), 15) << "tile 17's frame";
}
