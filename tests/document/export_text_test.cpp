// The text of the C export, character by character.
#include "base/geometry.h"
#include "document/document.h"
#include "document/export.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Built from the whole range, so a zero byte would not cut the text short.
std::string text(const bytes& b) {
    return std::string(b.begin(), b.end());
}

// Checks the result and the message for each caller. These are EXPECTs because ASSERT cannot be
// used in a function that returns a value.
std::string exported() {
    auto file = testfolder() / "export.h";
    EXPECT_EQ(exportfile(file.c_str()), 1);
    EXPECT_EQ(currentmessage(), "export completed");
    return text(readbytes(file));
}

// The first two lines of the block: 48 characters and 42, line feeds included, which gives the 90
// that the tests cut at.
std::string commentblock() {
    return "/" + std::string(46, '*') + "\n" + "* created using MOSARIX version 1.1" +
           std::string(6, ' ') + "\n";
}

// 46 stars, a slash and a line feed: 48 characters.
std::string commentend() {
    return std::string(46, '*') + "/\n";
}

// A number right-justified in a field of the width.
std::string right(int value, std::size_t width) {
    // A number wider than the field is kept whole: 7 in width 3 gives two spaces and 7, while -128
    // in width 2 stays -128. The comparison comes first because the unsigned subtraction would
    // wrap.
    std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, ' ') + digits;
}

// Builds the expected text for tiles 0 to n - 1 from the live document and geometry, so the
// document must still be as it was when exported.
std::string tilespart(int n) {
    std::string s = "/* definition of the set of tiles... */\n#define numtiles   " +
                    std::to_string(n) + "\n#define tilewidth  " +
                    std::to_string(geometry.tilewidth) + "\n#define tileheight " +
                    std::to_string(geometry.tileheight) +
                    "\nstatic unsigned char\n    MSRX_tiles[numtiles][tilewidth][tileheight] = {\n";
    for (int t = 0; t < n; ++t) {
        std::string number = std::to_string(t);
        // Tile numbers are padded with zeros, so 7 becomes 007. The unsigned subtraction needs
        // numbers of at most three digits.
        s += "    /* tile #" + std::string(3 - number.size(), '0') + number + " */\n       {{";
        for (int y = 0; y < geometry.tileheight; ++y) {
            for (int x = 0; x < geometry.tilewidth; ++x)
                s += right(document.tileset[t][y * geometry.tilewidth + x], 3) +
                     (x < geometry.tilewidth - 1 ? "," : "}");
            if (y < geometry.tileheight - 1) s += ",\n        {";
        }
        s += "}";
        // The comma depends on tile 255, not on the last tile printed: with n = 5, tile 4 still
        // gets a comma and a line feed before the closing brace.
        if (t < 255) s += ",\n";
    }
    return s + "};\n\n";
}

// Call it after startdocument, which turns the options on: the test of the parts' order relies on
// that.
void onlyoption(int tiles, int mapitem, int colours) {
    document.tilesoption = tiles;
    document.mapoption = mapitem;
    document.coloursoption = colours;
}

} // namespace

TEST(ExportText, AllOptionsOffGivesOnlyTheCommentBlockAndLeavesModifiedAlone) {
    startdocument(16);
    onlyoption(0, 0, 0);
    document.modified = 1;
    std::string s = exported();
    EXPECT_EQ(document.modified, 1);
    // Two lines of 90 characters together, then two of 48, make 186. The other tests skip these
    // 186 characters to reach the first part.
    ASSERT_EQ(s.size(), 4u * 48u - 6u);
    EXPECT_EQ(s.substr(0, 90), commentblock());
    // Only the frame of the third line is checked: its first two characters, and a line feed at
    // index 47 and no earlier.
    std::string notice = s.substr(90, 48);
    EXPECT_EQ(notice.substr(0, 2), "* ");
    EXPECT_EQ(notice.find('\n'), 47u);
    EXPECT_EQ(s.substr(138), commentend());
}

TEST(ExportText, JustAfterStartUpTheTilesPartHoldsTileZero) {
    startdocument(16);
    onlyoption(1, 0, 0);
    std::string s = exported();
    // No tile has been filled, yet one is exported: the count does not go down to 0.
    EXPECT_EQ(s.substr(186), tilespart(1));
    EXPECT_NE(s.find("#define numtiles   1\n"), std::string::npos);
}

TEST(ExportText, EightPixelTileZeroIsEightRowLinesEndingWithACommaAndTheTail) {
    startdocument(8);
    onlyoption(1, 0, 0);
    // The values run from 0 to 63 * 4 = 252, so they fit a byte and no two are alike. Row 0 holds
    // 0 to 28 and row 7 holds 224 to 252, which shows any mix-up of rows and columns.
    for (int i = 0; i < 64; ++i)
        document.tileset[0][i] = static_cast<unsigned char>(i * 4);
    std::string s = exported();
    std::string part = s.substr(186);
    EXPECT_EQ(part, tilespart(1));
    std::size_t first =
        part.find("    /* tile #000 */\n       {{  0,  4,  8, 12, 16, 20, 24, 28},\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(part.find("        {224,228,232,236,240,244,248,252}},\n};\n\n"), std::string::npos);
}

TEST(ExportText, AllTilesInUseEndTheLastTileWithoutAComma) {
    startdocument(16);
    onlyoption(1, 0, 0);
    for (int t = 0; t < 256; ++t)
        filltile(t, 3);
    std::string s = exported();
    EXPECT_EQ(s.substr(186), tilespart(256));
    EXPECT_NE(s.find("    /* tile #255 */\n"), std::string::npos);
    // Nine characters: three for the last pixel, then the braces of row, tile and array, a
    // semicolon and two line feeds.
    EXPECT_EQ(s.substr(s.size() - 9), right(document.tileset[255][255], 3) + "}}};\n\n");
}

TEST(ExportText, FewerTilesInUseEndTheLastTileWithACommaAndLineFeed) {
    startdocument(16);
    onlyoption(1, 0, 0);
    // One pixel, the last of tile 4, is enough to put tiles 0 to 4 in use, so the count becomes 5.
    // A search that stopped before a tile's last byte would miss it.
    document.tileset[4][255] = 9;
    std::string s = exported();
    EXPECT_EQ(s.substr(186), tilespart(5));
    EXPECT_EQ(s.substr(s.size() - 11), "  9}},\n};\n\n");
}

TEST(ExportText, TheMapPartPrintsSizesAndCellsInThreeCharacterFields) {
    startdocument(16);
    onlyoption(0, 1, 0);
    fillmap(20, 11, 5);
    std::string expected = "\n/* map */\n#define numrows  11\n#define numcols  20\n"
                           "static unsigned char MSRX_map[numrows][numcols] = {\n";
    for (int r = 0; r < 11; ++r) {
        // Row numbers are padded with spaces, unlike the tile numbers with their zeros.
        expected += "    /* Row #" + right(r, 3) + " */ {";
        for (int c = 0; c < 20; ++c) {
            // Cells are stored row by row, 20 to a row. A comma follows columns 0 to 18; column 19
            // closes its row, and in row 10 the array as well.
            expected += right(document.mapblock[r * 20 + c], 3) + (c < 19   ? ","
                                                                   : r < 10 ? "},\n"
                                                                            : "}};\n\n");
        }
    }
    EXPECT_EQ(exported().substr(186), expected);
}

TEST(ExportText, TheColoursPartPrintsComponentsAsSignedBytes) {
    startdocument(16);
    onlyoption(0, 0, 1);
    fillcolours(1);
    // These values lie at or above 128, where a signed byte turns negative: 200 - 256 = -56, 128 -
    // 256 = -128 and 255 - 256 = -1.
    document.colourmap[7][0] = 200;
    document.colourmap[7][1] = 128;
    document.colourmap[7][2] = 255;
    std::string expected = "\n/* colourmap (r,g,b) */\n#define numcolours 256\n"
                           "static struct {char r,g,b;} MSRX_colours[numcolours] = {\n";
    for (int i = 0; i < 256; ++i) {
        expected += "    /* Colour #" + right(i, 3) + " */ {";
        for (int c = 0; c < 3; ++c) {
            int value = document.colourmap[i][c] < 128 ? document.colourmap[i][c]
                                                       : document.colourmap[i][c] - 256;
            // The field is two wide, so 5 gets one space, while -56 and -128 overrun it and shift
            // the rest of the line.
            expected += right(value, 2) + (c < 2 ? "," : "}");
        }
        // The last colour gets neither comma nor line feed, so the array's closing brace follows
        // directly on the same line.
        expected += i < 255 ? ",\n" : "";
    }
    expected += "};\n\n";
    std::string s = exported();
    EXPECT_EQ(s.substr(186), expected);
    EXPECT_NE(s.find("    /* Colour #  7 */ {-56,-128,-1},\n"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 5), "}};\n\n");
}

TEST(ExportText, ThePartsFollowInTheOrderTilesMapColours) {
    startdocument(16);
    std::string s = exported();
    std::size_t tiles = s.find("MSRX_tiles");
    std::size_t mapitem = s.find("MSRX_map");
    std::size_t colours = s.find("MSRX_colours");
    EXPECT_LT(tiles, mapitem);
    EXPECT_LT(mapitem, colours);
    // npos is the largest size value, so this check and the two strict comparisons together prove
    // that all three names were found.
    EXPECT_NE(colours, std::string::npos);
}

struct progresscase {
    const char* name;
    // The part is called directly, not through exportfile, whose closing message would replace the
    // progress line the test looks for.
    int (*part)(std::FILE*);
    const char* message;
};

void PrintTo(const progresscase& c, std::ostream* out) {
    *out << c.name;
}

class ExportProgress : public testing::TestWithParam<progresscase> {};

TEST_P(ExportProgress, EachPartShowsItsProgressLine) {
    startdocument(16);
    // A temporary file takes the output, which this test does not read; it is removed when closed.
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(GetParam().part(stream), 1);
    EXPECT_EQ(currentmessage(), GetParam().message);
    std::fclose(stream);
}

INSTANTIATE_TEST_SUITE_P(Parts, ExportProgress,
                         testing::Values(progresscase{"Tiles", exporttiles, "exporting tiles..."},
                                         progresscase{"Map", exportmap, "exporting map..."},
                                         progresscase{"Colours", exportcolours,
                                                      "exporting hues..."}),
                         [](const auto& param) { return std::string(param.param.name); });
