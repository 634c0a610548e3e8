// The hue editor as a user works it on single hues: selecting a hue or a
// region in the Hue Map, dragging a composition bar, placing the current hue
// into another entry, the refusals for the fixed colours, and Undo.
#include "document/document.h"
#include "hueeditor/screen.h"
#include "hueeditor/state.h"
#include "platform/adapter/adapter.h"
#include "support/casenames.h"
#include "support/headless.h"
#include "support/huescreen.h"
#include "support/pngfile.h"
#include "ui/screen.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <string>

using namespace huetesting;
using namespace huepoints;

namespace {

constexpr char FIXED[] = "First 16 colours are fixed !";

} // namespace

TEST(HueSelection, AClickSelectsTheHueMarksItAndShowsItsComponents) {
    // Hue 50 is cell (2, 3) of the map, since 3 * 16 + 2 = 50.
    const HueRun r = runhues(enter + select(50) + points::park, startwith(patterncolours()));
    EXPECT_EQ(hueeditor.curhue, 50);
    // With -1 as its end the selection is a single hue, not a region.
    EXPECT_EQ(hueeditor.endhue, -1);
    EXPECT_EQ(r.run.message, "red=50, green= 7, blue=58");
    // The mark is the cell's frame in colour 8, probed at its top left and bottom right corners.
    EXPECT_EQ(r.run.pixel(cellx(50), celly(50)), 8) << "the new mark";
    EXPECT_EQ(r.run.pixel(cellx(50) + 7, celly(50) + 6), 8);
    // The frame has to go back to 15, the colour of the grid, when the mark moves on.
    EXPECT_EQ(r.run.pixel(cellx(16), celly(16)), 15) << "the mark of hue 16 is gone";
    EXPECT_EQ(r.run.pixel(cellx(16) + 7, celly(16) + 6), 15);
    EXPECT_EQ(r.run.pixel(SAMPLE_X + 30, SAMPLE_Y + 30), 50) << "the Hue Sample";
    EXPECT_EQ(barheight(r.run, 0), 50);
    EXPECT_EQ(barheight(r.run, 1), 7);
    EXPECT_EQ(barheight(r.run, 2), 58);
    EXPECT_EQ(document.modified, 0);
}

TEST(HueSelection, ADragUpAndLeftSelectsTheRegionTopLeftFirst) {
    // From cell (14, 9) to cell (2, 3).
    const HueRun r = runhues(enter + region(9 * 16 + 14, 3 * 16 + 2) + points::park,
                             startwith(patterncolours()));
    // The drag began at hue 158 and ended at 50, so the two corners have been put in order.
    EXPECT_EQ(hueeditor.curhue, 50);
    EXPECT_EQ(hueeditor.endhue, 158);
    EXPECT_EQ(r.run.message, "r=50, g= 7, b=58 to r=30, g=51, b=22");
    // One frame in colour 8 around the region's cells.
    const int left = cellx(50);
    const int top = celly(50);
    // Neighbouring cells share their frame lines, so the right edge is one cell width from the
    // left of the last cell, and the bottom edge likewise one cell height down.
    const int right = cellx(158) + CELL_W;
    const int bottom = celly(158) + CELL_H;
    EXPECT_TRUE(r.run.filled(left, top, right, top, 8));
    EXPECT_TRUE(r.run.filled(left, bottom, right, bottom, 8));
    EXPECT_TRUE(r.run.filled(left, top, left, bottom, 8));
    EXPECT_TRUE(r.run.filled(right, top, right, bottom, 8));
    EXPECT_EQ(r.run.pixel(left + CELL_W, top + CELL_H), 15) << "grid inside the region";
    EXPECT_EQ(r.run.pixel(SAMPLE_X + 30, SAMPLE_Y + 30), 50) << "the top-left hue";
    EXPECT_EQ(barheight(r.run, 0), 50);
}

TEST(HueSelection, ANewSelectionTakesTheOldRegionsMarkOff) {
    const HueRun r =
        runhues(enter + region(50, 158) + select(200) + points::park, startwith(patterncolours()));
    EXPECT_EQ(hueeditor.curhue, 200);
    EXPECT_EQ(hueeditor.endhue, -1);
    // Below the top row, whose cell 8 is itself dark grey.
    EXPECT_EQ(r.run.count(0, MAP_Y + CELL_H + 1, 112, MAP_Y + 96, 8), 2 * 8 + 2 * 7 - 4)
        << "one cell's frame only";
    EXPECT_EQ(r.run.pixel(cellx(200), celly(200)), 8);
}

TEST(HueSelection, SelectingTheSameHueAgainTakesANewUndoCopy) {
    // The second selection of hue 50 comes after its red was set to 20. If it were skipped as no
    // change, Undo would go back to the first copy and red to 50.
    HueRun r = runhues(enter + select(50) + setbar(0, 20) + select(50) + "key u\n" + points::park,
                       startwith(patterncolours()));
    EXPECT_EQ(document.colourmap[50][0], 20) << "Undo went back to the second selection";
    // The colour is held in the document and in the display's colour register, and the two must
    // agree.
    EXPECT_EQ(adapter::dac(50).red, 20);
}

// The parameter is the value that red must end with.
class HueBarDrag : public ::testing::TestWithParam<int> {};

TEST_P(HueBarDrag, DraggingTheRedBarOutOfTheObjectGivesTheEndValue) {
    // The press is in the middle of the bar; the pointer leaves it upwards or downwards.
    const int towardsy = GetParam() == 63 ? 0 : 199;
    const HueRun r = runhues(enter + select(50) + "drag left " + bar(0, 32) + " " +
                                 points::at(BARS_X + 16, towardsy) + "\n" + points::park,
                             startwith(patterncolours()));
    huetesting::colours expected = patterncolours();
    // One component of one entry differs from the start; the rest of the pattern must come through
    // the drag unchanged.
    expected[50][0] = static_cast<std::uint8_t>(GetParam());
    EXPECT_TRUE(holds(expected));
    EXPECT_EQ(r.run.message,
              std::string("red=") + (GetParam() == 63 ? "63" : " 0") + ", green= 7, blue=58");
    EXPECT_EQ(barheight(r.run, 0), GetParam());
    // The corners are inclusive, giving 32 columns by 63 rows. A value of 63 fills all 2016 pixels
    // and 0 fills none.
    EXPECT_EQ(r.run.count(BARS_X, BARS_Y + 1, BARS_X + 31, BARS_Y + 63, 12), 32 * GetParam())
        << "the whole width of the bar";
    EXPECT_EQ(r.run.pixel(BARS_X + 16, BARS_Y), 0) << "the top row is never drawn";
    EXPECT_EQ(barheight(r.run, 1), 7) << "the other bars stay";
    EXPECT_EQ(document.modified, 1);
    EXPECT_EQ(r.bells(), 0);
}

INSTANTIATE_TEST_SUITE_P(Hues, HueBarDrag, ::testing::Values(63, 0));

// A plain TEST that shares the fixture's name without using it: its suite is HueBarDrag, while the
// cases above run as Hues/HueBarDrag.
TEST(HueBarDrag, APressOnTheBarsBottomRowGivesOne) {
    // The bars are 32 wide, so this is the second one, green. Row 1 of a bar stands for 63 and row
    // 63 for 1; the drag above gets 0 by leaving the bar at the bottom.
    runhues(enter + select(50) + "click right " + points::at(BARS_X + 32 + 5, BARS_Y + 63) + "\n" +
                points::park,
            startwith(patterncolours()));
    EXPECT_EQ(document.colourmap[50][1], 1) << "green, by the right button";
}

namespace {

// Writes to the interior of hue 50's cell while the hue editor is up and
// after hue 50's colour register left its first value.
int cellwritesbefore = 0;
int cellwritesafter = 0;

// Called for writes to video memory. A byte address covers four neighbouring pixels, one in each
// plane, and a row takes 80 bytes; the map mask tells which planes are written. Pixel x = 17 is
// thus byte 4 of its row, plane 1, mask bit 2.
void watchcell(std::uint32_t address, std::uint8_t mapmask) {
    // Other screens draw to the same place, and their writes must not count.
    if (ui.curscreen != hueeditor.hueeditorscreen.curscreenvalue) return;
    // Both loops start one pixel in and stop short of the next frame line, because selecting
    // redraws the frame.
    for (int y = celly(50) + 1; y < celly(50) + CELL_H; ++y)
        for (int x = cellx(50) + 1; x < cellx(50) + CELL_W; ++x)
            if (address == adapter::startaddress() + static_cast<std::uint32_t>(y * 80 + x / 4) &&
                (mapmask & (1 << (x % 4))))
                ++(adapter::dac(50).red == 50 ? cellwritesbefore : cellwritesafter);
}

} // namespace

TEST(HueBarDrag, TheHueMapCellChangesColourWithoutBeingRedrawn) {
    // Set before the run, so that the drawing of the map on entry is seen as well.
    adapter::watchwrites(watchcell);
    const HueRun r = runhues(enter + select(50) + points::park + "shot before.png\n" +
                                 "drag left " + bar(0, 32) + " " + points::at(BARS_X + 16, 0) +
                                 "\n" + points::park + "shot after.png\n",
                             startwith(patterncolours()));
    // Taken off before the first check, so that an ASSERT that leaves the test early cannot leave
    // the watcher on for later tests.
    adapter::watchwrites(nullptr);
    // Guards the next check: a watcher that matched no address would also count 0 there.
    EXPECT_GT(cellwritesbefore, 0) << "entering drew the cell";
    EXPECT_EQ(cellwritesafter, 0);
    EXPECT_EQ(r.run.pixel(cellx(50) + 3, celly(50) + 3), 50);

    testsupport::RgbImage before;
    testsupport::RgbImage after;
    ASSERT_TRUE(testsupport::readpng(r.run.workdir + "/before.png", before));
    ASSERT_TRUE(testsupport::readpng(r.run.workdir + "/after.png", after));
    const std::vector<int> was = before.at(cellx(50) + 3, celly(50) + 3);
    const std::vector<int> now = after.at(cellx(50) + 3, celly(50) + 3);
    // Red 50 of 63 is about 202 in the picture's 8 bits, so the drag has room to raise it.
    EXPECT_LT(was[0], 250);
    EXPECT_GE(now[0], 250) << "full red";
    EXPECT_EQ(now[1], was[1]);
    EXPECT_EQ(now[2], was[2]);
    EXPECT_EQ(after.at(SAMPLE_X + 30, SAMPLE_Y + 30), now) << "the Hue Sample too";
}

TEST(HuePlacing, ARightPressCopiesTheCurrentHueIntoTheEntry) {
    // Hue 50 is selected by the left button and stays current; the right button names the target,
    // entry 60.
    const HueRun r = runhues(enter + select(50) + "click right " + cell(60) + "\n" + points::park,
                             startwith(patterncolours()));
    huetesting::colours expected = patterncolours();
    expected[60] = expected[50];
    EXPECT_TRUE(holds(expected));
    EXPECT_EQ(hueeditor.curhue, 50) << "the selection stays";
    EXPECT_EQ(document.modified, 1);
    EXPECT_EQ(r.run.pixel(cellx(60) + 3, celly(60) + 3), 60) << "the cell keeps its index";
}

TEST(HuePlacing, AFixedCurrentHueCanBePlacedIntoAnEntryOfItsOwn) {
    // The refusal goes by the entry written to, not by the source: hue 3 is fixed, entry 40 is
    // free.
    runhues(enter + select(3) + "click right " + cell(40) + "\n" + points::park,
            startwith(patterncolours()));
    huetesting::colours expected = patterncolours();
    expected[40] = expected[3];
    EXPECT_TRUE(holds(expected));
}

namespace {

struct Refusal {
    const char* name;
    // The script lines that run between opening the editor and parking the pointer.
    std::string steps;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class HueFixedColours : public ::testing::TestWithParam<Refusal> {};

} // namespace

TEST_P(HueFixedColours, AChangeToTheTopRowIsRefusedWithTheBellAndChangesNothing) {
    const HueRun r = runhues(enter + GetParam().steps + points::park, startwith(patterncolours()));
    EXPECT_EQ(r.run.message, FIXED);
    // Exactly one bell, also for the drag, where the pointer moves on after the press was refused.
    EXPECT_EQ(r.bells(), 1);
    EXPECT_TRUE(holds(patterncolours()));
    EXPECT_EQ(document.modified, 0);
}

// Hues 0 and 15 are the two ends of the fixed row. Regions 1 to 36 and 2 to 53 start in it but
// reach down to rows 2 and 3, so a single fixed entry is enough to refuse the whole; region 4 to 9
// lies wholly inside.
INSTANTIATE_TEST_SUITE_P(
    Hues, HueFixedColours,
    ::testing::Values(
        Refusal{"PlacingIntoTheTopRow", "click right " + cell(5) + "\n"},
        Refusal{"PlacingAFixedHueIntoTheTopRow", select(3) + "click right " + cell(5) + "\n"},
        Refusal{"DraggingABarOfAFixedHue",
                select(3) + "drag left " + bar(0, 10) + " " + points::at(BARS_X + 16, 0) + "\n"},
        Refusal{"BlendOfARegionFromTheTopRow", region(1, 36) + "key b\n"},
        Refusal{"DimOfARegionFromTheTopRow", region(2, 53) + "key d\n"},
        Refusal{"DimOfAFixedHue", select(15) + "key d\n"},
        Refusal{"BrightOfAFixedHue", select(0) + "key r\n"},
        Refusal{"BrightOfARegionInTheTopRow", region(4, 9) + "key r\n"}),
    testsupport::casename<Refusal>);

TEST(HueUndo, UndoTakesBackADragAndAPlacingTogether) {
    // The Undo copy is taken by the selection, and neither the bar nor the placing takes a new
    // one, so one u brings back both entries.
    const HueRun once = runhues(enter + select(50) + setbar(0, 33) + "click right " + cell(60) +
                                    "\nkey u\n" + points::park,
                                startwith(patterncolours()));
    EXPECT_TRUE(holds(patterncolours()));
    EXPECT_EQ(barheight(once.run, 0), 50) << "the bars show hue 50's old values";
    EXPECT_EQ(once.run.message, "red=50, green= 7, blue=58");
    EXPECT_EQ(document.modified, 1) << "from the changes; Undo leaves it";
}

TEST(HueUndo, ASecondUndoGivesTheChangesBack) {
    huetesting::colours changed = patterncolours();
    changed[50][0] = 33;
    // Copied after red was set, as in the script, so entry 60 has red 33 too.
    changed[60] = changed[50];
    // The first u exchanges the colours with the copy, which then holds the changed ones for the
    // second u.
    const HueRun twice = runhues(enter + select(50) + setbar(0, 33) + "click right " + cell(60) +
                                     "\nkey u\nkey u\n" + points::park,
                                 startwith(patterncolours()));
    EXPECT_TRUE(holds(changed));
    EXPECT_EQ(barheight(twice.run, 0), 33);
    EXPECT_EQ(twice.run.message, "red=33, green= 7, blue=58");
}

TEST(HueUndo, UndoRightAfterASelectionChangesNothing) {
    // Selecting hue 70 takes a new copy that already has red 33 in it, so Undo finds nothing older
    // to go back to.
    runhues(enter + select(50) + setbar(0, 33) + select(70) + "key u\n" + points::park,
            startwith(patterncolours()));
    huetesting::colours changed = patterncolours();
    changed[50][0] = 33;
    EXPECT_TRUE(holds(changed));
}
