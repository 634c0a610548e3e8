// The C export compiled by the system C compiler: a small program of our own
// includes it and prints every array element, which must be the document.
#include "base/geometry.h"
#include "document/document.h"
#include "document/export.h"
#include "support/documentfiles.h"
#include "support/exportprinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The size is the tile size given to startdocument; the tiles from 0 up to the count are filled
// before the export.
struct documentcase {
    const char* name;
    int size;
    int tiles;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const documentcase& c, std::ostream* out) {
    *out << c.name;
}

} // namespace

class ExportCompiled : public testing::TestWithParam<documentcase> {};

TEST_P(ExportCompiled, GivesBackTheTilesMapAndColours) {
    const documentcase& c = GetParam();
    startdocument(c.size);
    for (int t = 0; t < c.tiles; ++t)
        filltile(t, 5);
    fillmap(37, 23, 6);
    fillcolours(7);
    // These are 200 and 128, both with the top bit set, so a component treated as a signed 8-bit
    // number on the way would come out negative.
    document.colourmap[3][0] = 0xC8;
    document.colourmap[4][2] = 0x80;

    auto folder = testfolder();
    ASSERT_EQ(exportfile((folder / "export.h").c_str()), 1);
    std::string output;
    ASSERT_TRUE(testsupport::printexport(folder / "export.h", output));
    std::vector<bytes> tiles = tilescopy();
    // Cuts the copy to the filled tiles, so the export must hold exactly that many and no blank
    // ones after them.
    tiles.resize(static_cast<std::size_t>(c.tiles));
    const std::string expected =
        testsupport::exportprint(tiles, geometry.tilewidth, geometry.tileheight, document.maprows,
                                 document.mapcols, mapcopy(), colourscopy());
    // Compares with EXPECT_TRUE so that a failure reports the first differing position instead of
    // both long texts. The mismatch call takes both ends, which keeps it in range when the lengths
    // differ.
    EXPECT_TRUE(output == expected)
        << "output differs from the document at character "
        << std::mismatch(output.begin(), output.end(), expected.begin(), expected.end()).first -
               output.begin();
}

// Covers both tile sizes with a full set of 256 tiles and with few, down to a single one.
INSTANTIATE_TEST_SUITE_P(Documents, ExportCompiled,
                         testing::Values(documentcase{"SixteenPixelAllTiles", 16, 256},
                                         documentcase{"SixteenPixelFewTiles", 16, 9},
                                         documentcase{"EightPixelAllTiles", 8, 256},
                                         documentcase{"EightPixelOneTile", 8, 1}),
                         [](const auto& param) { return std::string(param.param.name); });
