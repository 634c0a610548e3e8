// Save over an existing data file with an item's option off: that item's
// section stays as the replaced file had it, byte for byte; the others are
// written from the document.
#include "document/datafile.h"
#include "document/document.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bytes header(const char letters[3]) {
    bytes b;
    append(b, "MOSARIX");
    append(b,
           bytes{1, 1, 0, static_cast<unsigned char>(letters[0]),
                 static_cast<unsigned char>(letters[1]), static_cast<unsigned char>(letters[2])});
    append(b, "***");
    return b;
}

// Sections of the file being replaced, in spellings the reader takes but the
// writer never makes, so that a copy is told from a rewrite.
bytes oldtiles() {
    bytes b;
    append(b, "TILES 16 16  3 *");
    for (int i = 0; i < 3 * 256; ++i)
        b.push_back(static_cast<unsigned char>(i * 7 % 251));
    return b;
}
bytes oldmap() {
    bytes b;
    append(b, "MAP 4 3  *");
    for (int i = 0; i < 12; ++i)
        b.push_back(static_cast<unsigned char>(i + 40));
    return b;
}
bytes oldcolours() {
    bytes b;
    append(b, "COLS 256 *");
    for (int i = 0; i < 768; ++i)
        b.push_back(static_cast<unsigned char>(i * 5 % 64));
    return b;
}

// The sections as the writer makes them from the document.
bytes newtiles() {
    bytes b;
    append(b, "TILES16 16 6  *");
    for (int t = 0; t < 6; ++t)
        append(b, bytes(document.tileset[t], document.tileset[t] + 256));
    return b;
}
bytes newmap() {
    bytes b;
    append(b, "MAP20  11  *");
    append(b, mapcopy());
    return b;
}
bytes newcolours() {
    bytes b;
    append(b, "COLS256 *");
    append(b, colourscopy());
    return b;
}

struct KeepCase {
    const char* name;
    const char* oldletters; // the sections the replaced file has
    int options[3];         // Tiles, Map, Colours
    const char* letters;    // of the new file
};

void PrintTo(const KeepCase& c, std::ostream* out) {
    *out << c.name;
}

} // namespace

class SaveKeeps : public ::testing::TestWithParam<KeepCase> {};

TEST_P(SaveKeeps, TheSectionOfAnOptionOffFromTheFileItReplaces) {
    const KeepCase& c = GetParam();
    startdocument(16);
    filltile(5, 1);
    fillmap(20, 11, 2);
    fillcolours(3);
    const auto file = testfolder() / "tiles.dat";
    const bytes old[3] = {oldtiles(), oldmap(), oldcolours()};
    bytes before = header(c.oldletters);
    for (int s = 0; s < 3; ++s)
        if (c.oldletters[s] != 'X') append(before, old[s]);
    writebytes(file, before);

    document.tilesoption = c.options[0];
    document.mapoption = c.options[1];
    document.coloursoption = c.options[2];
    document.modified = 1;
    const bytes written[3] = {newtiles(), newmap(), newcolours()};
    bytes expected = header(c.letters);
    for (int s = 0; s < 3; ++s)
        if (c.letters[s] != 'X') append(expected, c.options[s] ? written[s] : old[s]);

    const auto answer = overwriteanswer(true);
    ASSERT_EQ(savefile(file.c_str()), 1);
    EXPECT_TRUE(samebytes(readbytes(file), expected));
    EXPECT_EQ(currentmessage(), "save completed");
    EXPECT_EQ(document.tilesoption, c.options[0]) << "the options as they were";
    EXPECT_EQ(document.mapoption, c.options[1]);
    EXPECT_EQ(document.coloursoption, c.options[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Options, SaveKeeps,
    ::testing::Values(KeepCase{"ColoursOff", "TMC", {1, 1, 0}, "TMC"},
                      KeepCase{"TilesOff", "TMC", {0, 1, 1}, "TMC"},
                      KeepCase{"MapOff", "TMC", {1, 0, 1}, "TMC"},
                      KeepCase{"OnlyMapOn", "TMC", {0, 1, 0}, "TMC"},
                      KeepCase{"AllOff", "TMC", {0, 0, 0}, "TMC"},
                      KeepCase{"ColoursOffOverAFileWithoutThem", "TMX", {1, 1, 0}, "TMX"},
                      KeepCase{"TilesOffOverAFileWithOnlyColours", "XXC", {0, 1, 1}, "XMC"}),
    [](const testing::TestParamInfo<KeepCase>& param) { return std::string(param.param.name); });

// A file that is no data file has nothing to keep; a kept section cut short
// cannot be kept, and the save fails with the old file left as it was.
TEST(SaveKeeps, NothingFromAFileOfAnotherKindAndNoSaveOverACutSection) {
    startdocument(16);
    const auto file = testfolder() / "tiles.dat";
    writebytes(file, bytes{'P', 'K', 3, 4});
    document.coloursoption = 0;
    {
        const auto answer = overwriteanswer(true);
        ASSERT_EQ(savefile(file.c_str()), 1);
    }
    bytes expected = header("TMX");
    append(expected, "TILES16 16 1  *");
    appendzeros(expected, 256);
    append(expected, "MAP20  11  *");
    appendzeros(expected, 220);
    EXPECT_TRUE(samebytes(readbytes(file), expected));

    bytes cut = header("TMC");
    append(cut, oldtiles());
    append(cut, oldmap());
    bytes colours = oldcolours();
    colours.resize(colours.size() - 1);
    append(cut, colours);
    writebytes(file, cut);
    {
        const auto answer = overwriteanswer(true);
        EXPECT_EQ(savefile(file.c_str()), 0);
    }
    EXPECT_EQ(currentmessage(), "error saving colours");
    EXPECT_TRUE(samebytes(readbytes(file), cut));
}
