/*
 * Checks the contents a fresh document and tile editor start with at tile sizes 16 and 8, how far
 * the count of used tiles reaches, and the layout of the cluster at size 8. The tests work on the
 * global document, tileeditor and geometry, so each sets the tile size first; those that touch
 * tiles allocate after that.
 */
#include "base/geometry.h"
#include "document/document.h"
#include "tileeditor/state.h"

#include <gtest/gtest.h>

#include <set>

namespace {

void expectstartdocument(int size) {
    settilegeometry(size);
    ASSERT_EQ(allocdocument(), 1);
    ASSERT_EQ(alloctileeditor(), 1);

    // At most four tiles a side: size 16 gives min(6, 4) columns and min(4, 4) rows, size 8 gives
    // min(12, 4) and min(8, 4).
    EXPECT_EQ(document.clustercols, std::min(96 / size, 4));
    EXPECT_EQ(document.clusterrows, std::min(64 / size, 4));
    for (const pastebuffer* paste : {&tileeditor.tilepaste, &tileeditor.clusterpaste}) {
        EXPECT_EQ(paste->width, 1);
        EXPECT_EQ(paste->height, 1);
        EXPECT_EQ(paste->pixels[0], 15);
    }
    // Both paste buffers take their largest contents: a whole tile, the whole 96 x 64 cluster.
    tileeditor.tilepaste.pixels[size * size - 1] = 1;
    tileeditor.clusterpaste.pixels[96 * 64 - 1] = 1;
    EXPECT_EQ(tileeditor.distinctlist.count, 0);
    // The list needs room for a full cluster: at size 8 that is 12 * 8 cells, so index 95 is the
    // last.
    tileeditor.distinctlist.tiles[geometry.clustermaxcols * geometry.clustermaxrows - 1] = 7;

    // Holds start addresses: 256 different ones mean no two tiles share a block, and the undo
    // buffers join the same set below, so none may be a tile's block or another undo buffer's.
    std::set<const std::uint8_t*> blocks;
    for (int n = 0; n < 256; ++n) {
        ASSERT_NE(document.tileset[n], nullptr);
        for (int i = 0; i < size * size; ++i)
            ASSERT_EQ(document.tileset[n][i], 0) << "tile " << n;
        blocks.insert(document.tileset[n]);
    }
    EXPECT_EQ(blocks.size(), 256u);

    for (int k = 0; k < geometry.clustermaxcols * geometry.clustermaxrows; ++k) {
        ASSERT_NE(tileeditor.undobuffers[k], nullptr);
        tileeditor.undobuffers[k][size * size - 1] = static_cast<std::uint8_t>(k);
        EXPECT_TRUE(blocks.insert(tileeditor.undobuffers[k]).second) << "undo buffer " << k;
    }
    tileeditor.undolayout[geometry.clustermaxcols * geometry.clustermaxrows - 1] = 1;
}

TEST(AllocDocument, SixteenPixelStartContents) {
    expectstartdocument(16);
}

TEST(AllocDocument, EightPixelStartContents) {
    expectstartdocument(8);
}

TEST(UsedTiles, CountsUpToTheLastTileThatIsNotBlank) {
    settilegeometry(16);
    ASSERT_EQ(allocdocument(), 1);
    EXPECT_EQ(usedtiles(), 0);
    EXPECT_EQ(blanktile(200), 1);

    // The count is the highest tile that is not blank plus one, so tile 200 gives 201 although
    // tiles 0 to 199 are blank.
    document.tileset[200][15 * 16 + 15] = 9; // the last pixel, bottom right
    EXPECT_EQ(blanktile(200), 0);
    EXPECT_EQ(usedtiles(), 201);

    // A tile below the highest one changes nothing until tile 200 is blank again; then tile 3
    // gives 4.
    document.tileset[3][0] = 1;
    EXPECT_EQ(usedtiles(), 201);
    document.tileset[200][15 * 16 + 15] = 0;
    EXPECT_EQ(usedtiles(), 4);
    document.tileset[255][0] = 255;
    EXPECT_EQ(usedtiles(), 256);
}

TEST(UsedTiles, EightPixelTilesLookAtTheirSixtyFourBytesOnly) {
    settilegeometry(8);
    ASSERT_EQ(allocdocument(), 1);
    document.tileset[0][63] = 1;
    EXPECT_EQ(usedtiles(), 1);
}

TEST(Cluster, EightPixelClusterHasTwelveByEightDistinctCells) {
    settilegeometry(8);
    ASSERT_EQ(geometry.clustermaxcols, 12);
    ASSERT_EQ(geometry.clustermaxrows, 8);
    // Every cell gets its own number, 1 to 96, and reading starts only after all are written, so
    // two cells sharing a place would show.
    for (int c = 0; c < geometry.clustermaxcols; ++c)
        for (int r = 0; r < geometry.clustermaxrows; ++r)
            document.cluster[c][r] = 1 + c + r * geometry.clustermaxcols;
    for (int c = 0; c < geometry.clustermaxcols; ++c)
        for (int r = 0; r < geometry.clustermaxrows; ++r)
            ASSERT_EQ(document.cluster[c][r], 1 + c + r * geometry.clustermaxcols);
}

} // namespace
