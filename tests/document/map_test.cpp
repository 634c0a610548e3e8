#include "base/geometry.h"
#include "document/document.h"
#include "mapeditor/state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Cell values that tell every old cell apart: 1 + (c + r * 31) % 255.
int pattern(int c, int r) {
    return 1 + (c + r * 31) % 255;
}

void fillpattern() {
    for (int r = 0; r < document.maprows; ++r)
        for (int c = 0; c < document.mapcols; ++c)
            document.mapblock[r * document.mapcols + c] = static_cast<std::uint8_t>(pattern(c, r));
}

// Every cell inside both the old and new size keeps its value, every other cell is 0.
void expectkept(int oldcols, int oldrows) {
    for (int r = 0; r < document.maprows; ++r) {
        for (int c = 0; c < document.mapcols; ++c) {
            const int expected = c < oldcols && r < oldrows ? pattern(c, r) : 0;
            ASSERT_EQ(document.mapblock[r * document.mapcols + c], expected)
                << "cell " << c << ", " << r;
        }
    }
}

void expectstartmap(int size) {
    settilegeometry(size);
    ASSERT_EQ(allocmap(), 1);
    ASSERT_EQ(allocmapbuffer(), 1);
    EXPECT_EQ(document.mapcols, 320 / size);
    EXPECT_EQ(document.maprows, 178 / size);
    EXPECT_EQ(mapeditor.mapx, 0);
    EXPECT_EQ(mapeditor.mapy, 0);
    EXPECT_GE(document.mapblocksize, document.mapcols * document.maprows);
    for (int i = 0; i < document.mapcols * document.maprows; ++i)
        ASSERT_EQ(document.mapblock[i], 0);
    EXPECT_EQ(mapeditor.bufcols, 1);
    EXPECT_EQ(mapeditor.bufrows, 1);
    EXPECT_EQ(mapeditor.mapbuffer[0], 1);
}

TEST(MapStart, SixteenPixelTilesGiveTwentyByElevenZeroCells) {
    expectstartmap(16);
}

TEST(MapStart, EightPixelTilesGiveFortyByTwentyTwoZeroCells) {
    expectstartmap(8);
}

struct mapsize {
    int cols, rows;
};

// Resizes in turn from the 20 x 11 start map, the cells refilled before each;
// after each, every cell that both sizes share keeps its value and the rest are zero.
TEST(ResizeMap, KeepsSharedCellsAndZeroesTheRest) {
    const std::vector<mapsize> steps = {
        {25, 11}, {20, 11},           // wider, then back
        {20, 15}, {20, 11},           // taller, then back
        {17, 11}, {23, 14},           // narrower, then wider and taller
        {30, 9},  {12, 20},           // wider and shorter, then narrower and taller
        {64, 48}, {20, 11}, {21, 12}, // big, small, then a little bigger
    };
    settilegeometry(16);
    ASSERT_EQ(allocmap(), 1);
    for (const mapsize& step : steps) {
        SCOPED_TRACE(testing::Message() << document.mapcols << "x" << document.maprows << " -> "
                                        << step.cols << "x" << step.rows);
        fillpattern();
        const int oldcols = document.mapcols;
        const int oldrows = document.maprows;
        document.modified = 0;
        ASSERT_EQ(resizemap(step.cols, step.rows), 1);
        EXPECT_EQ(document.mapcols, step.cols);
        EXPECT_EQ(document.maprows, step.rows);
        EXPECT_EQ(document.modified, 1);
        EXPECT_GE(document.mapblocksize, document.mapcols * document.maprows);
        expectkept(oldcols, oldrows);
    }
}

TEST(ResizeMap, BlockNeverShrinks) {
    settilegeometry(16);
    ASSERT_EQ(allocmap(), 1);
    ASSERT_EQ(resizemap(25, 11), 1);
    EXPECT_EQ(document.mapblocksize, 25 * 11);
    const std::uint8_t* block = document.mapblock;
    ASSERT_EQ(resizemap(20, 11), 1);
    EXPECT_EQ(document.mapblocksize, 25 * 11);
    ASSERT_EQ(resizemap(22, 12), 1); // 264 cells: still fits the 275 bytes
    EXPECT_EQ(document.mapblocksize, 25 * 11);
    EXPECT_EQ(document.mapblock, block);
}

struct clampcase {
    int cols, rows;       // size before
    int x, y;             // view origin before
    int newcols, newrows; // size after
    int expectx, expecty;
};

TEST(ResizeMap, ViewOriginStaysInsideTheMap) {
    const std::vector<clampcase> cases = {
        {40, 30, 20, 19, 30, 25, 10, 14}, // showed the right and bottom edges
        {40, 30, 5, 6, 30, 25, 5, 6},     // still inside: unchanged
        {40, 30, 20, 19, 20, 11, 0, 0},   // down to the view size
        {40, 30, 20, 19, 10, 5, 0, 0},    // smaller than the view: never below 0
        {40, 30, 20, 19, 60, 40, 20, 19}, // growing keeps it
    };
    settilegeometry(16);
    ASSERT_EQ(allocmap(), 1);
    for (const clampcase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.newcols << "x" << c.newrows);
        ASSERT_EQ(resizemap(c.cols, c.rows), 1);
        mapeditor.mapx = c.x;
        mapeditor.mapy = c.y;
        ASSERT_EQ(resizemap(c.newcols, c.newrows), 1);
        clampmaporigin(); // as the map editor does after a resize and before it draws
        EXPECT_EQ(mapeditor.mapx, c.expectx);
        EXPECT_EQ(mapeditor.mapy, c.expecty);
    }
}

TEST(MapBlock, SetSizeKeepsLeadingBytesAndZeroesNewOnes) {
    settilegeometry(16);
    ASSERT_EQ(allocmap(), 1);
    fillpattern();
    ASSERT_EQ(setmapblocksize(300), 1);
    EXPECT_EQ(document.mapblocksize, 300);
    for (int i = 0; i < 220; ++i)
        ASSERT_EQ(document.mapblock[i], pattern(i % 20, i / 20));
    for (int i = 220; i < 300; ++i)
        ASSERT_EQ(document.mapblock[i], 0);
    ASSERT_EQ(setmapblocksize(100), 1);
    EXPECT_EQ(document.mapblocksize, 100);
    EXPECT_EQ(document.mapblock[99], pattern(19, 4));
}

} // namespace
