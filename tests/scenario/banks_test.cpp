// More: stepping through the tile banks; the Showall view.
#include "document/document.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/menus.h"
#include "tileeditor/state.h"
#include "tileeditor/tileselection.h"

#include <gtest/gtest.h>

#include <string>

using testsupport::runscenario;
using testsupport::Scenario;

namespace {

std::string repeat(const std::string& step, int times) {
    std::string script;
    for (int i = 0; i < times; ++i)
        script += step;
    return script;
}

} // namespace

TEST(Banks, MoreShowsTheNextBankAndWrapsAfterTheLast) {
    const Scenario run = runscenario(points::dismiss + "key m\n" + points::park);
    EXPECT_EQ(tileeditor.curbank, 1);
    EXPECT_EQ(run.message, "tile bank 2 (of 8)");
    // Bank 2 holds tiles 32 to 63: none is the current tile 1, so every frame is grey.
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(run.pixel(points::SEL_X + c * 24, points::SEL_Y), 7) << c;
}

TEST(Banks, EightMoresComeBackToTheFirstBank) {
    const Scenario run = runscenario(points::dismiss + repeat("key m\n", 8) + points::park);
    EXPECT_EQ(tileeditor.curbank, 0);
    EXPECT_EQ(run.message, "tile bank 1 (of 8)");
    EXPECT_EQ(run.pixel(points::SEL_X + 24, points::SEL_Y), 15) << "tile 1 framed in white";
}

TEST(Banks, EightPixelTilesHaveTwoBanks) {
    const Scenario run = runscenario(points::dismiss + "key m\n" + points::park, {.args = {"/8"}});
    EXPECT_EQ(run.message, "tile bank 2 (of 2)");
    EXPECT_EQ(tileeditor.curbank, 1);
}

TEST(Showall, SamplesEveryTileAndFramesTheCurrentOneInWhite) {
    // Tile 1 gets a dot at (2, 4), the second sampled column and row; then
    // Options, Showall, and any other key closes the menu.
    const Scenario run = runscenario(points::dismiss + "click right " + points::edit(2, 4) + "\n" +
                                     "key o\nkey s\nkey Esc\n" + points::park);
    EXPECT_EQ(tileeditor.showall, 1);
    // Tile 1 is cell (1, 0) of 9 x 6 pixels from (127, 86), behind a grey grid.
    EXPECT_EQ(run.pixel(127 + 9 + 1 + 1, 86 + 1 + 1), 15);
    EXPECT_EQ(run.pixel(127 + 9 + 1, 86 + 1), 0);
    EXPECT_EQ(run.pixel(127 + 9, 86 + 3), 15) << "white frame";
    EXPECT_EQ(run.pixel(127, 86 + 3), 7) << "grey grid";
    EXPECT_EQ(run.pixel(127 + 16 * 9, 86 + 16 * 6), 7) << "16 x 16 cells";
    EXPECT_EQ(run.pixel(126, 85), 0) << "no border";
}

TEST(Showall, SelectingATileMovesTheWhiteFrameAndRestoresTheGrid) {
    // Tile 17 is cell (1, 1).
    const Scenario run =
        runscenario(points::dismiss + "key o\nkey s\nkey Esc\nclick left 140 95\n" + points::park);
    EXPECT_EQ(document.curtile, 17);
    EXPECT_EQ(run.message, "tile type 17");
    EXPECT_EQ(run.pixel(127 + 9 + 4, 86), 7) << "the grid is back where tile 1's frame was";
    EXPECT_EQ(run.pixel(127 + 9 + 4, 86 + 12), 15) << "tile 17's frame";
}

TEST(Showall, MoreGoesBackToTheBankViewOnTheNextBank) {
    const Scenario run =
        runscenario(points::dismiss + "key o\nkey s\nkey Esc\nkey m\n" + points::park);
    EXPECT_EQ(tileeditor.showall, 0);
    EXPECT_EQ(tileeditor.curbank, 1);
    EXPECT_EQ(run.message, "tile bank 2 (of 8)");
    EXPECT_EQ(tileeditor.showalllabel[0], ' ') << "the Options Menu's marker is off";
    EXPECT_EQ(run.pixel(126, 85), 15) << "the bank view's border";
}

TEST(Showall, TheOptionsKeysOverTheEditTileLeaveNoStrayPasteBox) {
    // The pointer rests on Edit Tile cell (15, 5) while Showall is chosen
    // by its key, twice, with Grid in between; then it moves away.
    const Scenario run =
        runscenario(points::dismiss + "move " + points::edit(15, 5) +
                    "\nwait 1\nkey o\nkey s\nkey g\nkey g\nkey s\nkey Esc\n" + points::park);
    EXPECT_EQ(tileeditor.showall, 0);
    for (int y = points::EDIT_Y; y <= points::EDIT_Y + 64; ++y)
        for (int x = points::EDIT_X; x <= points::EDIT_X + 64; ++x) {
            const bool gridline = (x - points::EDIT_X) % 4 == 0 || (y - points::EDIT_Y) % 4 == 0;
            ASSERT_EQ(run.pixel(x, y), gridline ? 15 : 0) << x << ", " << y;
        }
}
