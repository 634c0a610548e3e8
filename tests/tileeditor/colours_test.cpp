// Choosing colours in the Colour Map and the Colour Selection, and replacing
// the current colour in the tile or across the cluster with a right press.
#include "document/document.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "tileeditor/state.h"
#include "ui/state.h"
#include "ui/texts.h"

#include <gtest/gtest.h>

#include <vector>

using testsupport::runscenario;
using testsupport::Scenario;

namespace {

// The list runs from the current colour, in place 0, down to the one that is dropped next, in
// place 7.
std::vector<int> recent() {
    return {ui.recentcolours, ui.recentcolours + 8};
}

std::string pick(int colour) {
    return points::click("left", points::colourcell(colour));
}

// A pixel on the left grid line of a colour's Colour Map cell.
int frameat(const Scenario& run, int colour) {
    // Cells are 7 x 6 pixels, 16 to a row, from y 86. Colour 200 is in column 8, row 12, so its
    // point is (56, 161), halfway down the line and clear of the corners.
    return run.pixel(colour % 16 * 7, 86 + colour / 16 * 6 + 3);
}

// A tile is stored row by row, 16 bytes to a row, so pixel (5, 7) is byte 117.
int pixel(int tile, int x, int y) {
    return document.tileset[tile][y * 16 + x];
}

} // namespace

// Each cell shares its top and left lines with its neighbours, which leaves an inside of 6 x 5
// pixels. The loop checks that inside and the grid point at the cell's top left corner.
TEST(ColourMap, EveryCellShowsItsColourInsideTheWhiteGrid) {
    const Scenario run = runscenario(points::dismiss + points::park);
    for (int colour = 0; colour < 256; ++colour) {
        const int x = colour % 16 * 7;
        const int y = 86 + colour / 16 * 6;
        EXPECT_TRUE(run.filled(x + 1, y + 1, x + 6, y + 5, colour)) << "colour " << colour;
        // Colour 15's highlight frame runs through these two corners.
        if (colour != 15 && colour != 31)
            EXPECT_EQ(run.pixel(x, y), 15) << "grid at colour " << colour;
    }
    // No cell has this point as its top left corner, so the loop does not reach it: 16 * 7 = 112
    // and 86 + 16 * 6 = 182.
    EXPECT_EQ(run.pixel(112, 182), 15) << "the grid's far corner";
}

// Colour 3 is already in the starting list 15, 0, 1, 2, 3, 4, 5, 6. It moves up from the fifth
// place, the four before it shift down by one, and 4, 5, 6 stay where they are.
TEST(ColourList, ANewColourGoesToTheFrontAndTheOldestGivesWay) {
    runscenario(points::dismiss + pick(3));
    EXPECT_EQ(recent(), (std::vector<int>{3, 15, 0, 1, 2, 4, 5, 6}));
}

// Colour 200 is in no place of the list, so all the others shift down and 6 falls off the end.
TEST(ColourList, AColourNotListedDropsTheLastOne) {
    runscenario(points::dismiss + pick(3) + pick(200));
    EXPECT_EQ(recent(), (std::vector<int>{200, 3, 15, 0, 1, 2, 4, 5}));
}

// After 3 and 200 the list ends in 5. Choosing 5 shifts the seven others down by one and loses
// none of them.
TEST(ColourList, AColourInTheLastPlaceMovesToTheFront) {
    const Scenario run =
        runscenario(points::dismiss + pick(3) + pick(200) + pick(5) + points::park);
    EXPECT_EQ(recent(), (std::vector<int>{5, 200, 3, 15, 0, 1, 2, 4}));
    EXPECT_EQ(run.message, "colour 5");
    // The swatches are 8 pixels high, one below the other, so the samples run down their middles
    // from y 4 to y 60.
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(run.pixel(112, r * 8 + 4), ui.recentcolours[r]) << "swatch " << r;
    // The frame is drawn in colour 8 and the plain grid in 15. Colours 15, 3 and 200 were each
    // current before 5, so their frames have to be painted over again.
    EXPECT_EQ(frameat(run, 5), 8) << "the current colour is framed";
    EXPECT_EQ(frameat(run, 200), 15) << "the grid is back where the frame was";
    EXPECT_EQ(frameat(run, 15), 15);
}

// The second pick changes nothing, so the message line stays at the standing prompt instead of
// "colour 3".
TEST(ColourList, TheCurrentColourChosenAgainShowsNoMessage) {
    const Scenario run = runscenario(points::dismiss + pick(3) + pick(3) + points::park);
    EXPECT_EQ(run.message, standingprompt);
    EXPECT_EQ(recent(), (std::vector<int>{3, 15, 0, 1, 2, 4, 5, 6}));
}

// Swatch 2 holds colour 1 in the starting list. Only 15 and 0, which stood above it, move down.
TEST(ColourSelection, ALeftPressMovesASwatchToTheTopKeepingTheRest) {
    const Scenario run =
        runscenario(points::dismiss + points::click("left", points::swatch(2)) + points::park);
    EXPECT_EQ(recent(), (std::vector<int>{1, 15, 0, 2, 3, 4, 5, 6}));
    EXPECT_EQ(run.message, "colour 1");
    EXPECT_EQ(run.pixel(108, 4), 15) << "the top swatch is framed in white";
}

TEST(ColourReplace, ARightPressInTheColourMapRepaintsTheCurrentColourInTheTile) {
    // Dots of 15 and one of colour 1 (key 3 puts the third recent colour).
    const std::string dots =
        points::dot(0, 0) + points::dot(5, 7) + "move " + points::edit(9, 9) + "\nkey 3\n";
    const Scenario run = runscenario(points::dismiss + dots +
                                     points::click("right", points::colourcell(40)) + points::park);
    // The two dots drawn in 15 take the new colour, while the dot in colour 1 and the untouched
    // background of 0 must not change.
    EXPECT_EQ(pixel(1, 0, 0), 40);
    EXPECT_EQ(pixel(1, 5, 7), 40);
    EXPECT_EQ(pixel(1, 9, 9), 1);
    EXPECT_EQ(pixel(1, 1, 1), 0);
    EXPECT_EQ(ui.curcolour(), 40);
    // The Edit Tile shows each pixel as a 4 x 4 cell from x 124, so (126, 2) is the middle of
    // pixel (0, 0). The Cluster shows the tile at its real size, with that pixel at (4, 1).
    EXPECT_EQ(run.pixel(124 + 2, 2), 40) << "the Edit Tile shows it";
    EXPECT_EQ(run.pixel(4, 1), 40) << "and the Cluster's first cell";
}

// Undo takes back the replacement alone: the three dots, drawn before it, are still there in their
// own colours.
TEST(ColourReplace, UndoRestoresTheRepaintedTile) {
    const std::string dots =
        points::dot(0, 0) + points::dot(5, 7) + "move " + points::edit(9, 9) + "\nkey 3\n";
    runscenario(points::dismiss + dots + points::click("right", points::colourcell(40)) +
                "key u\n" + points::park);
    EXPECT_EQ(pixel(1, 0, 0), 15);
    EXPECT_EQ(pixel(1, 5, 7), 15);
    EXPECT_EQ(pixel(1, 9, 9), 1);
}

// Column 16 * 2 + 4 of the Zoomed Cluster is pixel 4 of the third tile across, which is tile 3.
// Tile 1 stands in three cells of the cluster but is a single tile in the tile set.
TEST(ColourReplace, InZoomModeEveryClusterTileChangesAndOneUndoRestoresThemAll) {
    // Tile 1 also in cells (1, 0) and (0, 1); dots in tiles 1 and 3.
    const std::string setup = points::click("right", points::clustercell(1, 0)) +
                              points::click("right", points::clustercell(0, 1)) +
                              points::dot(2, 2) + "key z\n" +
                              points::click("right", points::zoomcell(16 * 2 + 4, 3));
    runscenario(points::dismiss + setup + points::click("right", points::colourcell(40)) +
                points::park);
    EXPECT_EQ(pixel(1, 2, 2), 40);
    EXPECT_EQ(pixel(3, 4, 3), 40);
    EXPECT_EQ(pixel(3, 0, 0), 0);
    EXPECT_EQ(ui.curcolour(), 40);
}

TEST(ColourReplace, OneUndoAfterAClusterReplaceRestoresEveryTile) {
    const std::string setup = points::click("right", points::clustercell(1, 0)) +
                              points::click("right", points::clustercell(0, 1)) +
                              points::dot(2, 2) + "key z\n" +
                              points::click("right", points::zoomcell(16 * 2 + 4, 3));
    runscenario(points::dismiss + setup + points::click("right", points::colourcell(40)) +
                "key u\n" + points::park);
    EXPECT_EQ(pixel(1, 2, 2), 15);
    EXPECT_EQ(pixel(3, 4, 3), 15);
    // The cells were given tile 1 before the replacement, so the one undo must leave them that
    // way.
    EXPECT_EQ(document.cluster[1][0], 1);
}

TEST(ColourReplace, ARightPressOnASwatchRepaintsAndExchangesTheTwoColours) {
    // The list becomes 15, 3, 0, ...; then swatch 1 (colour 3) replaces 15.
    runscenario(points::dismiss + pick(3) + pick(15) + points::dot(4, 4) +
                points::click("right", points::swatch(1)) + points::park);
    EXPECT_EQ(pixel(1, 4, 4), 3);
    EXPECT_EQ(ui.recentcolours[0], 3);
    EXPECT_EQ(ui.recentcolours[1], 15);
    EXPECT_EQ(ui.recentcolours[2], 0);
}

// Swatch 0 is the current colour itself, so 15 is replaced by 15: the pixels and the list stay as
// they were, and yet modified is set.
TEST(ColourReplace, TheTopSwatchReplacesNothingButMarksTheDocumentModified) {
    runscenario(points::dismiss + points::click("right", points::swatch(0)) + points::park);
    EXPECT_EQ(document.modified, 1);
    EXPECT_EQ(pixel(1, 0, 0), 0);
    EXPECT_EQ(recent(), (std::vector<int>{15, 0, 1, 2, 3, 4, 5, 6}));
}
