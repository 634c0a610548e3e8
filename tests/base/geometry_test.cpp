/*
 * Runs settilegeometry and compares the shared geometry record with a full row of expected values,
 * through one helper. The first two tests give the rows for sizes 16 and 8; the last feeds other
 * sizes and expects the 16-pixel row each time.
 */
#include "base/geometry.h"

#include <gtest/gtest.h>

namespace {

struct geometryrow {
    int size;
    int tilewidth, tileheight, widthshift, heightshift, tilesize, imagewidth, tilebytes;
    int selcols, selrows, banktiles, numbanks, clustermaxcols, clustermaxrows;
    int mapviewcols, mapviewrows;
};

void expectrow(const geometryrow& row) {
    settilegeometry(row.size);
    EXPECT_EQ(geometry.tilewidth, row.tilewidth);
    EXPECT_EQ(geometry.tileheight, row.tileheight);
    EXPECT_EQ(geometry.widthshift, row.widthshift);
    EXPECT_EQ(geometry.heightshift, row.heightshift);
    EXPECT_EQ(geometry.tilesize, row.tilesize);
    EXPECT_EQ(geometry.imagewidth, row.imagewidth);
    EXPECT_EQ(geometry.tilebytes, row.tilebytes);
    EXPECT_EQ(geometry.selcols, row.selcols);
    EXPECT_EQ(geometry.selrows, row.selrows);
    EXPECT_EQ(geometry.banktiles, row.banktiles);
    EXPECT_EQ(geometry.numbanks, row.numbanks);
    EXPECT_EQ(geometry.clustermaxcols, row.clustermaxcols);
    EXPECT_EQ(geometry.clustermaxrows, row.clustermaxrows);
    EXPECT_EQ(geometry.mapviewcols, row.mapviewcols);
    EXPECT_EQ(geometry.mapviewrows, row.mapviewrows);
}

// Expected rows follow the rules: the tile size, its log2, its square, size / 4,
// and the fixed pixel areas 128 x 64 (selection), 96 x 64 (cluster), 320 x 178 (map view).
TEST(TileGeometry, SixteenPixelRow) {
    // The selection is 128 / 16 = 8 by 64 / 16 = 4, so a bank has 32 tiles and 256 tiles need 8
    // banks. The map view's 178 / 16 rounds down to 11 rows.
    expectrow({16, 16, 16, 4, 4, 256, 4, 64, 8, 4, 32, 8, 6, 4, 20, 11});
}

TEST(TileGeometry, EightPixelRow) {
    expectrow({8, 8, 8, 3, 3, 64, 2, 16, 16, 8, 128, 2, 12, 8, 40, 22});
}

TEST(TileGeometry, AnySizeButEightSelectsSixteenPixels) {
    // 9 and -8 lie close to 8 in value or sign, yet only 8 itself may select the small tiles.
    for (int size : {0, 4, 9, 32, -8}) {
        SCOPED_TRACE(size);
        expectrow({size, 16, 16, 4, 4, 256, 4, 64, 8, 4, 32, 8, 6, 4, 20, 11});
    }
}

} // namespace
