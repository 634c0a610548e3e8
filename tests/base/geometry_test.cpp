/*
 * Calls settilegeometry with a tile size and compares the geometry globals it leaves behind with a
 * row of expected values.
 */
#include "base/geometry.h"

#include <gtest/gtest.h>

namespace {

// Rows are filled by position, so the order of the fields has to match the initialisers in the
// tests.
struct geometryrow {
    int size;
    int tilewidth, tileheight, widthshift, heightshift, tilesize, imagewidth, tilebytes;
    int selcols, selrows, banktiles, numbanks, clustermaxcols, clustermaxrows;
    int mapviewcols, mapviewrows;
};

void expectrow(const geometryrow& row) {
    settilegeometry(row.size);
    EXPECT_EQ(tilewidth, row.tilewidth);
    EXPECT_EQ(tileheight, row.tileheight);
    EXPECT_EQ(widthshift, row.widthshift);
    EXPECT_EQ(heightshift, row.heightshift);
    EXPECT_EQ(tilesize, row.tilesize);
    EXPECT_EQ(imagewidth, row.imagewidth);
    EXPECT_EQ(tilebytes, row.tilebytes);
    EXPECT_EQ(selcols, row.selcols);
    EXPECT_EQ(selrows, row.selrows);
    EXPECT_EQ(banktiles, row.banktiles);
    EXPECT_EQ(numbanks, row.numbanks);
    EXPECT_EQ(clustermaxcols, row.clustermaxcols);
    EXPECT_EQ(clustermaxrows, row.clustermaxrows);
    EXPECT_EQ(mapviewcols, row.mapviewcols);
    EXPECT_EQ(mapviewrows, row.mapviewrows);
}

// Expected rows follow the rules: the tile size, its log2, its square, size / 4,
// and the fixed pixel areas 128 x 64 (selection), 96 x 64 (cluster), 320 x 178 (map view).
TEST(TileGeometry, SixteenPixelRow) {
    // The selection area gives 128 / 16 = 8 columns and 64 / 16 = 4 rows, so 32 tiles in a bank;
    // 178 / 16 rounds down to 11 map rows.
    expectrow({16, 16, 16, 4, 4, 256, 4, 64, 8, 4, 32, 8, 6, 4, 20, 11});
}

TEST(TileGeometry, EightPixelRow) {
    // Here 128 tiles in 2 banks make the same 256 as 32 in 8.
    expectrow({8, 8, 8, 3, 3, 64, 2, 16, 16, 8, 128, 2, 12, 8, 40, 22});
}

TEST(TileGeometry, AnySizeButEightSelectsSixteenPixels) {
    for (int size : {0, 4, 9, 32, -8}) {
        SCOPED_TRACE(size);
        expectrow({size, 16, 16, 4, 4, 256, 4, 64, 8, 4, 32, 8, 6, 4, 20, 11});
    }
}

} // namespace
