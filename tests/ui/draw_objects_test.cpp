/*
 * Draws objects, cells and text boxes on a real page and compares the pixels with small formulas
 * for the expected colour. Most tests start the screen, build an object, show it and then scan
 * regions inside and around it, so stray drawing is found as well as missing drawing. Where the
 * order of callbacks matters, recorders write to the shared list drawn, which must be empty when a
 * test starts.
 */
#include "display/primitives.h"
#include "display/video.h"
#include "input/pointer.h"
#include "input/state.h"
#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"
#include "support/glyphcheck.h"
#include "support/pointtext.h"
#include "ui/draw.h"
#include "ui/object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void startscreen() {
    // unchainmode changes the mode that setmode has just set, so it has to follow it, and the
    // pages are chosen last.
    bios::setmode(0x13);
    unchainmode();
    setdrawpage(0);
    setshowpage(0, 0);
}

int at(int x, int y) {
    return adapter::pixel(0, x, y);
}

// Three columns by two rows of 5 x 4 cells. A border or grid colour of -1 means none.
object* gridobject(int x, int y, int border, int grid) {
    object* ob = newobject();
    ob->x = x;
    ob->y = y;
    ob->cols = 3;
    ob->rows = 2;
    ob->cellwidth = 5;
    ob->cellheight = 4;
    ob->border = border;
    ob->grid = grid;
    addobject(ob);
    return ob;
}

// Every pixel of the rectangle against want(x, y); the first difference.
template <typename Want> std::string regionmismatch(int x1, int y1, int x2, int y2, Want want) {
    // Both corners are included. The result is empty when all pixels match, so a failed comparison
    // with "" prints the first wrong point and both colours.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (at(x, y) != want(x, y)) {
                std::string text = testsupport::pointtext(x, y);
                text += " is " + std::to_string(at(x, y));
                text += ", want " + std::to_string(want(x, y));
                return text;
            }
    return {};
}

std::vector<std::string> drawn;
int hidecountseen = 0;

void recorddrawall(object*) {
    drawn.push_back("all");
    // Noted during the callback, because the count is back to its old value by the time showobject
    // returns.
    hidecountseen = input.hidecount;
}
void recorddrawcell(object*, int c, int r) {
    drawn.push_back(std::to_string(c) + std::to_string(r));
}

} // namespace

TEST(DrawObject, GridLinesOnCellBoundariesAndBorderOutside) {
    startscreen();
    object* ob = gridobject(10, 10, 14, 9); // cells 10..25 x 10..18 with the closing lines
    showobject(ob);
    // The closing grid lines add one pixel each way: 3 * 5 + 1 = 16 and 2 * 4 + 1 = 9.
    ASSERT_EQ(ob->width, 16);
    ASSERT_EQ(ob->height, 9);
    auto want = [](int x, int y) {
        // The border is one pixel outside the object, at x 9 and 26 and y 9 and 19, and is tested
        // first because the grid formula would also match some of those points.
        if (x == 9 || x == 26 || y == 9 || y == 19) return 14;
        bool vertical = (x - 10) % 5 == 0;
        bool horizontal = (y - 10) % 4 == 0;
        return vertical || horizontal ? 9 : 0;
    };
    EXPECT_EQ(regionmismatch(9, 9, 26, 19, want), "");
    EXPECT_EQ(regionmismatch(
                  0, 0, 40, 8, [](int, int) { return 0; }),
              "");
    EXPECT_EQ(regionmismatch(27, 9, 40, 30, [](int, int) { return 0; }), "");
}

TEST(DrawObject, HiddenObjectDrawsNothingAndHidingErasesBorderToo) {
    startscreen();
    object* ob = gridobject(10, 10, 14, 9);
    // The object has been added but not shown, so this call must leave the page blank.
    drawobject(ob);
    auto blank = [](int, int) { return 0; };
    EXPECT_EQ(regionmismatch(0, 0, 40, 30, blank), "");
    showobject(ob);
    ASSERT_EQ(at(9, 9), 14);
    hideobject(ob);
    // The region takes in the border, which lies outside the object's own width and height.
    EXPECT_EQ(regionmismatch(0, 0, 40, 30, blank), "");
    EXPECT_EQ(ob->flags, 0u);
}

TEST(DrawObject, DrawallReplacesDrawcellWhichOtherwiseRunsColumnByColumn) {
    startscreen();
    object* ob = gridobject(10, 10, -1, -1);
    ob->drawcell = recorddrawcell;
    showobject(ob);
    // The first digit is the column, so "01" is row 1 of column 0 and comes before column 1.
    EXPECT_EQ(drawn, (std::vector<std::string>{"00", "01", "10", "11", "20", "21"}));

    drawn.clear();
    ob->drawall = recorddrawall;
    drawobject(ob);
    EXPECT_EQ(drawn, (std::vector<std::string>{"all"}));
}

TEST(DrawObject, ContentsAreDrawnWithThePointerHidden) {
    startscreen();
    object* ob = gridobject(10, 10, -1, -1);
    ob->drawall = recorddrawall;
    int before = input.hidecount;
    showobject(ob);
    // Drawing under a visible pointer would let it later restore old pixels over the new contents.
    EXPECT_GT(hidecountseen, before);
    EXPECT_EQ(input.hidecount, before);
}

TEST(DrawObject, RedrawCellOnlyForShownObjectsAndCellsInside) {
    startscreen();
    object* ob = gridobject(10, 10, -1, -1);
    ob->drawcell = recorddrawcell;
    redrawcell(ob, 0, 0);
    EXPECT_TRUE(drawn.empty());
    showobject(ob);
    drawn.clear();
    redrawcell(ob, 2, 1);
    // Columns run from 0 to 2 and rows from 0 to 1, so this cell and the next are outside and must
    // be ignored, not drawn or wrapped.
    redrawcell(ob, 3, 0);
    redrawcell(ob, 0, -1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"21"}));
}

TEST(DrawObject, FrameCellOutlinesTheCellOnItsGridLines) {
    startscreen();
    object* ob = gridobject(10, 10, -1, -1);
    showobject(ob);
    // Cell (1, 1) begins at (10 + 5, 10 + 4), and its frame also takes the first line of the next
    // column and row, so it is 6 x 5 pixels for a 5 x 4 cell.
    framecell(ob, 1, 1, 11); // cell (15, 14) .. (20, 18)
    auto want = [](int x, int y) {
        bool inside = x >= 15 && x <= 20 && y >= 14 && y <= 18;
        bool edge = x == 15 || x == 20 || y == 14 || y == 18;
        return inside && edge ? 11 : 0;
    };
    EXPECT_EQ(regionmismatch(5, 5, 30, 25, want), "");
}

TEST(DrawObject, MoveObjectErasesTheOldPlaceAndDrawsAtTheNew) {
    startscreen();
    object* ob = gridobject(10, 10, 14, 9);
    showobject(ob);
    moveobject(ob, 100, 0); // a bordered object keeps off y = 0
    EXPECT_EQ(ob->x, 100);
    // At y 0 the border would fall on row -1, so the object is moved down by one.
    EXPECT_EQ(ob->y, 1);
    EXPECT_EQ(regionmismatch(0, 0, 40, 30, [](int, int) { return 0; }), "");
    // The border's corner is one pixel up and left of the object, and the grid starts at the
    // object's own corner.
    EXPECT_EQ(at(99, 0), 14);
    EXPECT_EQ(at(100, 1), 9);
    EXPECT_NE(ob->flags & OB_SHOWN, 0u);
}

TEST(CellText, FillsInsideTheGridAndCentresTheText) {
    startscreen();
    object* ob = newobject();
    ob->x = 200;
    ob->y = 0;
    ob->cols = 1;
    ob->rows = 1;
    ob->cellwidth = 48;
    ob->cellheight = 10;
    ob->grid = 12;
    addobject(ob);
    showobject(ob);
    celltext(ob, 0, 0, 1, 14, 4, "F\xCCq");
    auto want = [](int x, int y) {
        // The grid lines are at x 200 and 248 and y 0 and 10, and the fill must stop just inside
        // them.
        bool interior = x >= 201 && x <= 247 && y >= 1 && y <= 9;
        return interior ? 14 : 12;
    };
    // Around the text: the fill inside the grid lines, which stay.
    EXPECT_EQ(regionmismatch(200, 0, 212, 10, want), "");
    EXPECT_EQ(regionmismatch(237, 0, 248, 10, want), "");
    EXPECT_EQ(regionmismatch(213, 0, 236, 1, want), "");
    // Three glyphs of 8 pixels take x 213 to 236, which is why the scans above leave those columns
    // to this check.
    EXPECT_EQ(textmismatch(0, 213, 2, "F\xCCq", 1, 14, 4), "");
}

TEST(CellText, WithoutGridFillsTheWholeCell) {
    startscreen();
    // A ground of 5 makes both a missing fill and one that spills over visible.
    fillrect(0, 0, 60, 30, 5);
    object* ob = newobject();
    ob->x = 10;
    ob->y = 10;
    ob->cols = 2;
    ob->rows = 1;
    ob->cellwidth = 20;
    ob->cellheight = 10;
    addobject(ob);
    showobject(ob);
    celltext(ob, 1, 0, 15, 2, 4, "");
    // With no grid the fill takes all 20 x 10 pixels of cell 1 and leaves cell 0 alone.
    auto want = [](int x, int y) { return x >= 30 && x <= 49 && y >= 10 && y <= 19 ? 2 : 5; };
    EXPECT_EQ(regionmismatch(0, 0, 60, 30, want), "");
}

TEST(TextBox, MeasuresLinesAndTheLongestLine) {
    // The width is 8 for each character of the longest line plus 4, and the height 8 for each line
    // plus 4. "ab\ncde" gives 3 * 8 + 4 = 28 by 2 * 8 + 4 = 20. A newline at the end begins
    // another, empty line, so "\n" is 4 x 20, while empty and null text measure 0 x 0.
    struct Case {
        const char* text;
        int w, h;
    } cases[] = {
        {"ab\ncde", 28, 20}, {"abc\n", 28, 20},          {"x", 12, 12}, {"", 0, 0}, {nullptr, 0, 0},
        {"\n", 4, 20},       {"Really Quit ?", 108, 12},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that both results are written even for empty text.
        int w = -1;
        int h = -1;
        measuretext(c.text, w, h);
        EXPECT_EQ(w, c.w) << (c.text ? c.text : "null");
        EXPECT_EQ(h, c.h) << (c.text ? c.text : "null");
    }
}

TEST(TextBox, FillsTheMeasuredBoxAndDrawsEachLineBelowTheLast) {
    startscreen();
    fillrect(0, 0, 80, 60, 5);
    // The literal is split because e is a hex digit and would otherwise be read as part of the
    // escape.
    const char text[] = "ab\n\nc\xC4"
                        "e";
    textbox(text, 15, 1, 2, 20, 10); // 3 lines, longest 3: 28 x 28
    // The margin of 2 puts the first line at (22, 12); each line is 8 lower, so the third is at 12
    // + 16 = 28.
    EXPECT_EQ(textmismatch(0, 22, 12, "ab", 15, 1, 2), "");
    EXPECT_EQ(textmismatch(0, 22, 28,
                           "c\xC4"
                           "e",
                           15, 1, 2),
              "");
    EXPECT_EQ(regionmismatch(
                  20, 20, 47, 27, [](int, int) { return 1; }),
              ""); // the empty line
    EXPECT_EQ(regionmismatch(
                  20, 10, 47, 11, [](int, int) { return 1; }),
              ""); // top margin
    auto outside = [](int x, int y) {
        // Inside the box the function returns the pixel's own colour, so those points always match
        // and only the surroundings are tested.
        return x >= 20 && x <= 47 && y >= 10 && y <= 37 ? at(x, y) : 5;
    };
    EXPECT_EQ(regionmismatch(0, 0, 80, 60, outside), "");
    EXPECT_EQ(at(47, 37), 1);
    // The text is the caller's and has to come back unchanged, newlines included.
    EXPECT_EQ(std::string(text), "ab\n\nc\xC4"
                                 "e");
}

TEST(TextBox, EmptyTextDrawsNothing) {
    startscreen();
    fillrect(0, 0, 40, 40, 5);
    textbox("", 15, 1, 2, 20, 20);
    textbox(nullptr, 15, 1, 2, 20, 20);
    // Not even the margins are filled, in keeping with the measured size of 0 x 0.
    EXPECT_EQ(regionmismatch(0, 0, 40, 40, [](int, int) { return 5; }), "");
}
