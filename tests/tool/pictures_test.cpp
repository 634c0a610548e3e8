// render and sheet: indexed PNGs as Pillow reads them, indices and palette.
#include "tool/toolsupport.h"

namespace {

using namespace tooltest;

// The file's palette in 8 bits, as the PNG must carry it.
std::vector<int> eightbitpalette(const datafile& file) {
    std::vector<int> palette;
    // Keeps the order red, green, blue for each entry, so the result can be compared directly with
    // the flat list in pillowimage::palette.
    for (unsigned char c : file.palette)
        palette.push_back(eightbit(c));
    return palette;
}

// The tile's pixels in the picture with its top left at (x, y).
testing::AssertionResult tileat(const pillowimage& image, int x, int y, const bytes& tile,
                                int size) {
    // Compares colour indices, not colours, and stops at the first pixel that differs. at() does
    // not check its range, so callers must make sure of the picture's size first.
    for (int ty = 0; ty < size; ++ty) {
        for (int tx = 0; tx < size; ++tx) {
            // Tiles are stored row by row: in a 16 x 16 tile, pixel (3, 2) is byte 2 * 16 + 3 =
            // 35.
            const int want = tile[static_cast<std::size_t>(ty * size + tx)];
            if (image.at(x + tx, y + ty) != want) {
                return testing::AssertionFailure()
                       << "pixel (" << x + tx << ", " << y + ty << ") is "
                       << image.at(x + tx, y + ty) << ", not " << want;
            }
        }
    }
    return testing::AssertionSuccess();
}

TEST(ToolRender, PillowReadsTheMapDrawnWithItsTilesInTheColourMap) {
    for (int size : {16, 8}) {
        SCOPED_TRACE(size);
        const std::filesystem::path folder = testfolder();
        const datafile file = sample(size, 11, 27, 9);
        writefile(folder / "tiles.dat", file);
        const ProcessResult run =
            tool({"render", (folder / "tiles.dat").string(), (folder / "map.png").string()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");

        const pillowimage image = pillowread((folder / "map.png").string());
        // "P" is Pillow's palette mode, in which getdata() yields indices. In another mode the
        // pixel comparisons below would mean nothing.
        EXPECT_EQ(image.mode, "P");
        // The size checks have to stop the test on failure, since the loops below run over the
        // picture's own size and mappixel() would read outside the cells of a 27 x 9 map.
        ASSERT_EQ(image.width, 27 * size);
        ASSERT_EQ(image.height, 9 * size);
        EXPECT_EQ(image.palette, eightbitpalette(file));
        // Mismatches are counted and checked once. A check for each pixel could print up to 62208
        // failures at size 16 (432 x 144).
        int wrong = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                wrong += image.at(x, y) != file.mappixel(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ToolRender, SixBitComponentsRepeatTheirTopBitsBelow) {
    const std::filesystem::path folder = testfolder();
    datafile file = sample(16, 1, 20, 11);
    const int components[] = {0, 1, 16, 32, 62, 63};
    // Only the red components of entries 0 to 5 are replaced; each index 3 * i is the first of its
    // entry's three.
    for (int i = 0; i < 6; ++i)
        file.palette[static_cast<std::size_t>(3 * i)] = static_cast<unsigned char>(components[i]);
    writefile(folder / "tiles.dat", file);
    ASSERT_EQ(
        tool({"render", (folder / "tiles.dat").string(), (folder / "map.png").string()}).status, 0);
    const pillowimage image = pillowread((folder / "map.png").string());
    // Written out as numbers instead of calling eightbit(), so that a mistake in that helper
    // cannot hide here. For example 32 gives 128 + 2 = 130, and 62 gives 248 + 3 = 251.
    const int expected[] = {0, 4, 65, 130, 251, 255};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(image.palette[static_cast<std::size_t>(3 * i)], expected[i]) << components[i];
}

TEST(ToolSheet, AllTilesInSixteenColumnsOrTheStoredOnesInTheColumnsAsked) {
    struct sheetcase {
        int size;
        std::vector<std::string> options;
        int across; // tiles a row
        int down;
        int shown; // tiles in the picture
    };
    // Each file has 13 tiles. Five columns need 3 rows for them; 40 columns shrink to 13, as there
    // is nothing to put in the rest; all 256 places in 7 columns need 37 rows, since 36 rows hold
    // only 252.
    const std::vector<sheetcase> cases = {
        {16, {}, 16, 16, 256},
        {8, {}, 16, 16, 256},
        {16, {"--used", "--columns", "5"}, 5, 3, 13},
        {8, {"--columns=40", "--used"}, 13, 1, 13},
        {8, {"--columns", "7"}, 7, 37, 256},
    };
    for (const sheetcase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.options) + " size " + std::to_string(c.size));
        const std::filesystem::path folder = testfolder();
        const datafile file = sample(c.size, 13, 20, 11);
        writefile(folder / "tiles.dat", file);
        std::vector<std::string> args{"sheet", (folder / "tiles.dat").string(),
                                      (folder / "sheet.png").string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProcessResult run = tool(args);
        ASSERT_EQ(run.status, 0) << run.err;

        const pillowimage image = pillowread((folder / "sheet.png").string());
        EXPECT_EQ(image.mode, "P");
        ASSERT_EQ(image.width, c.across * c.size);
        ASSERT_EQ(image.height, c.down * c.size);
        EXPECT_EQ(image.palette, eightbitpalette(file));
        const bytes blank(static_cast<std::size_t>(c.size * c.size), 0);
        // Runs over every place in the grid, not just the tiles, so the places left over must be
        // blank too: 5 x 3 leaves 2 after the 13 tiles, and 7 x 37 leaves 3 after the 256.
        for (int n = 0; n < c.across * c.down; ++n) {
            const bytes& tile = n < 13 ? file.tiles[static_cast<std::size_t>(n)] : blank;
            // Places fill row by row. With 5 columns of 16-pixel tiles, tile 7 is in column 2 of
            // row 1, so its top left is (32, 16).
            EXPECT_TRUE(tileat(image, n % c.across * c.size, n / c.across * c.size, tile, c.size))
                << "tile " << n;
        }
    }
}

TEST(ToolSheet, UsedOfAFileWithoutTilesIsOneBlankTile) {
    const std::filesystem::path folder = testfolder();
    datafile file = sample(8, 1, 40, 22);
    // build() then leaves out the tiles section, whose head is the one place that records the tile
    // size. The size therefore has to come from the /8 argument below.
    file.hastiles = false;
    writefile(folder / "tiles.dat", file);
    ASSERT_EQ(tool({"sheet", (folder / "tiles.dat").string(), (folder / "sheet.png").string(),
                    "--used", "/8"})
                  .status,
              0);
    const pillowimage image = pillowread((folder / "sheet.png").string());
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(image.height, 8);
    EXPECT_EQ(image.pixels, std::vector<int>(64, 0));
}

} // namespace
