// loadfile on crafted files: what the reader accepts, what it refuses, and
// what each refusal leaves behind.
#include "base/geometry.h"
#include "document/datafile.h"
#include "document/document.h"
#include "mapeditor/state.h"
#include "support/documentfiles.h"
#include "ui/message.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// Letters must be three characters, one each for tiles, map and colours, to give the 16 bytes of a
// full header.
bytes header(const char* letters) {
    bytes b;
    append(b, "MOSARIX");
    append(b, bytes{1, 1, 0});
    append(b, letters);
    append(b, "***");
    return b;
}

// Steps of 5 modulo 64 go through all 64 values before repeating, and each is a valid colour
// component. Seed 2 gives 2, 7, 12 and so on.
bytes pattern(std::size_t count, int seed) {
    bytes b(count);
    for (std::size_t i = 0; i < count; ++i)
        b[i] = static_cast<unsigned char>((i * 5 + static_cast<std::size_t>(seed)) % 64);
    return b;
}

// The body length is independent of the numbers in the head, which lets a test cut a section short
// or give it more bytes than it asks for.
bytes section(const std::string& head, std::size_t body, int seed) {
    bytes b;
    append(b, head);
    append(b, pattern(body, seed));
    return b;
}

// A document that differs from every crafted file, and a copy of it.
struct snapshot {
    std::vector<bytes> tiles;
    bytes cells;
    // Kept beside the cells, since maps of different shapes can have the same number of cells.
    int cols, rows;
    bytes colours;
};

snapshot prepare() {
    startdocument(16);
    for (int t = 0; t < 256; ++t)
        filltile(t, 99);
    fillmap(30, 20, 7);
    fillcolours(11);
    // Set so that a test can tell a load that cleared the mark from one that left it alone.
    document.modified = 1;
    return snapshot{tilescopy(), mapcopy(), document.mapcols, document.maprows, colourscopy()};
}

int load(const bytes& content) {
    auto file = testfolder() / "crafted.dat";
    writebytes(file, content);
    return loadfile(file.c_str());
}

// A true flag demands that the item equals the snapshot. A false flag checks nothing, so a test
// that expects a change must compare the new content itself.
void expectunchanged(const snapshot& before, bool tiles, bool mapitem, bool colours) {
    if (tiles) EXPECT_TRUE(sametiles(tilescopy(), before.tiles));
    if (mapitem) {
        EXPECT_EQ(document.mapcols, before.cols);
        EXPECT_EQ(document.maprows, before.rows);
        EXPECT_TRUE(samebytes(mapcopy(), before.cells));
    }
    if (colours) EXPECT_TRUE(samebytes(colourscopy(), before.colours));
}

// For calling a section reader directly, without loadfile. The rewind puts reading at the first
// byte, and C requires such a repositioning between writing and reading one stream. The caller
// closes the stream, which also deletes the temporary file.
std::FILE* streamof(const bytes& content) {
    std::FILE* stream = std::tmpfile();
    std::fwrite(content.data(), 1, content.size(), stream);
    std::rewind(stream);
    return stream;
}

} // namespace

TEST(DataFileReader, AcceptsOtherSpacingShortNumbersAndAnyUncheckedHeaderBytes) {
    snapshot before = prepare();
    bytes file;
    append(file, "MOSARIX");
    // The bytes 7 and 200 and the closing xyz differ from what the writer makes and are accepted.
    // The 0 between them has to stay, as the FileTypeOne case shows.
    append(file, bytes{7, 200, 0, 'T', 'M', 'C', 'x', 'y', 'z'});
    // Tabs, line ends and several blanks separate numbers as well as one blank does, and the star
    // may follow the last digit directly.
    append(file, section("TILES 16\t16\n  2*", 2 * 256, 1));
    append(file, section("MAP 21\n12 \t *", 21 * 12, 2));
    append(file, section("COLS  3*", 9, 3));

    EXPECT_EQ(load(file), 1);
    EXPECT_EQ(currentmessage(), "load completed");
    EXPECT_EQ(document.modified, 0);
    auto tiles = tilescopy();
    bytes body = pattern(512, 1);
    EXPECT_TRUE(samebytes(tiles[0], bytes(body.begin(), body.begin() + 256)));
    EXPECT_TRUE(samebytes(tiles[1], bytes(body.begin() + 256, body.end())));
    // The file holds two tiles, so tile 2 is the first that must keep its old pixels.
    EXPECT_TRUE(samebytes(tiles[2], before.tiles[2]));
    EXPECT_EQ(document.mapcols, 21);
    EXPECT_EQ(document.maprows, 12);
    EXPECT_TRUE(samebytes(mapcopy(), pattern(21 * 12, 2)));
    bytes colours = colourscopy();
    // Three entries are 9 bytes; the other 759 bytes of the map stay.
    EXPECT_TRUE(samebytes(bytes(colours.begin(), colours.begin() + 9), pattern(9, 3)));
    EXPECT_TRUE(samebytes(bytes(colours.begin() + 9, colours.end()),
                          bytes(before.colours.begin() + 9, before.colours.end())));
}

TEST(DataFileReader, AMissingFileAnswersMinusOne) {
    snapshot before = prepare();
    auto file = testfolder() / "absent.dat";
    // A file that cannot be opened gives -1, apart from the 0 for a file that was opened but
    // refused.
    EXPECT_EQ(loadfile(file.c_str()), -1);
    EXPECT_EQ(currentmessage(), "file open failed");
    EXPECT_EQ(document.modified, 1);
    expectunchanged(before, true, true, true);
}

struct refusedcase {
    const char* name;
    // Called in the test body, so the bytes are built only when the case runs.
    std::function<bytes()> content;
    const char* message;
};

// GoogleTest finds this overload through the parameter's type, so it has to stay in the namespace
// of refusedcase. Failures then show the case name.
void PrintTo(const refusedcase& c, std::ostream* out) {
    *out << c.name;
}

class DataFileRefusedHeader : public testing::TestWithParam<refusedcase> {};

// A refusal in the header comes before any section is read, so all three items and the modified
// mark must be as they were.
TEST_P(DataFileRefusedHeader, ReportsAndChangesNothingNotEvenModified) {
    snapshot before = prepare();
    EXPECT_EQ(load(GetParam().content()), 0);
    EXPECT_EQ(currentmessage(), GetParam().message);
    EXPECT_EQ(document.modified, 1);
    expectunchanged(before, true, true, true);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DataFileRefusedHeader,
    testing::Values(refusedcase{"Empty", [] { return bytes{}; }, "error in file header"},
                    refusedcase{"WrongMagic",
                                [] {
                                    bytes b;
                                    // Same length as the right word with two letters exchanged, so
                                    // the comparison has to look at the characters.
                                    append(b, "MOSAIRX");
                                    append(b, bytes{1, 1, 0, 'T', 'M', 'C', '*', '*', '*'});
                                    return b;
                                },
                                "error in file header"},
                    refusedcase{"CutInsideTheLetters",
                                [] {
                                    bytes b;
                                    append(b, "MOSARIX");
                                    // The file ends after 11 of the 16 header bytes.
                                    append(b, bytes{1, 1, 0, 'T'});
                                    return b;
                                },
                                "error in file header"},
                    refusedcase{"FileTypeOne",
                                [] {
                                    bytes b;
                                    append(b, "MOSARIX");
                                    append(b, bytes{1, 1, 1, 'T', 'M', 'C', '*', '*', '*'});
                                    // A whole tile section follows, so the refusal comes from the
                                    // type byte and not from a lack of data.
                                    append(b, section("TILES16 16 1  *", 256, 1));
                                    return b;
                                },
                                "unsupported file type"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DataFileReader, EightPixelTilesInASixteenPixelRunFailButTheMapAndColoursLoad) {
    snapshot before = prepare();
    bytes file = header("TMC");
    // The reader has to skip this body by the size in its own head, 8 * 8 * 1 = 64 bytes, and not
    // by the size of the running editor. Otherwise it would look for the map in the wrong place.
    append(file, section("TILES8  8  1  *", 64, 1));
    append(file, section("MAP40  22  *", 40 * 22, 2));
    append(file, section("COLS256 *", 768, 3));

    EXPECT_EQ(load(file), 0);
    EXPECT_EQ(currentmessage(), "error loading tiles");
    expectunchanged(before, true, false, false);
    EXPECT_EQ(document.mapcols, 40);
    EXPECT_EQ(document.maprows, 22);
    EXPECT_TRUE(samebytes(mapcopy(), pattern(40 * 22, 2)));
    EXPECT_TRUE(samebytes(colourscopy(), pattern(768, 3)));
    // One failed section makes the whole load fail, so the mark stays set although map and colours
    // were replaced.
    EXPECT_EQ(document.modified, 1);
}

TEST(DataFileReader, TheTileSizeReportHoldsTheMessageAreaBeforeTheLoadReplacesIt) {
    prepare();
    // The stream begins at the section head, without a file header. The bytes after the body show
    // where the reader stops: it must have passed 2 * 64 = 128 bytes of refused tiles.
    bytes body = section("TILES8  8  2  *", 128, 1);
    append(body, "next");
    std::FILE* stream = streamof(body);
    EXPECT_EQ(loadtiles(stream, 0), 0);
    EXPECT_EQ(currentmessage(), "incorrect tile size in file");
    // An ordinary message does not displace the report while it holds the message area. A full
    // load does replace it, with "error loading tiles".
    showmessage("passing by");
    EXPECT_EQ(currentmessage(), "incorrect tile size in file");
    // One byte more than is read, so that the text stays terminated for the comparison.
    char after[5] = {};
    EXPECT_EQ(std::fread(after, 1, 4, stream), 4u);
    EXPECT_STREQ(after, "next");
    std::fclose(stream);
}

TEST(DataFileReader, ATileCountOver256SkipsTheSectionAndFails) {
    snapshot before = prepare();
    bytes file = header("TMX");
    // 257 is the first count that does not fit the 256 tiles. The first 256 are not taken either;
    // the body of 65792 bytes is passed over whole, and the map after it loads.
    append(file, section("TILES16 16 257*", 257 * 256, 1));
    append(file, section("MAP20  11  *", 220, 2));

    EXPECT_EQ(load(file), 0);
    EXPECT_EQ(currentmessage(), "error loading tiles");
    expectunchanged(before, true, false, true);
    EXPECT_TRUE(samebytes(mapcopy(), pattern(220, 2)));
}

// Unlike a refused tile section, a refused map also stops the colours behind it, although their
// section is complete. The message still names the map, since the colours report nothing of their
// own.
TEST(DataFileReader, AMapOverTheLimitFailsAndTheColoursAfterItFailSilently) {
    snapshot before = prepare();
    bytes file = header("XMC");
    append(file, section("MAP288 167 *", 288 * 167, 2));
    append(file, section("COLS256 *", 768, 3));

    EXPECT_EQ(load(file), 0);
    EXPECT_EQ(currentmessage(), "error loading map");
    expectunchanged(before, true, true, true);
}

TEST(DataFileReader, AMapLargerThanTheOldLimitButWithinTheEditorsLoads) {
    prepare();
    bytes file = header("XMX");
    // 300 * 101 is 30300 cells. This map is wider than the refused one of 288 * 167 = 48096 cells,
    // so the number of columns alone does not decide.
    append(file, section("MAP300 101 *", 300 * 101, 2));

    EXPECT_EQ(load(file), 1);
    EXPECT_EQ(document.mapcols, 300);
    EXPECT_EQ(document.maprows, 101);
    EXPECT_TRUE(samebytes(mapcopy(), pattern(300 * 101, 2)));
}

TEST(DataFileReader, AColoursCountOf100ChangesOnlyTheFirst100Entries) {
    snapshot before = prepare();
    bytes file = header("XXC");
    // 100 entries take 300 bytes, and a short colour section is a success, not an error. Entries
    // from 100 on keep their old colours.
    append(file, section("COLS100 *", 300, 3));

    EXPECT_EQ(load(file), 1);
    bytes colours = colourscopy();
    EXPECT_TRUE(samebytes(bytes(colours.begin(), colours.begin() + 300), pattern(300, 3)));
    EXPECT_TRUE(samebytes(bytes(colours.begin() + 300, colours.end()),
                          bytes(before.colours.begin() + 300, before.colours.end())));
}

// Zero is valid only as a tile count; a tile or map side of zero is refused, as the non-positive
// sizes below show.
TEST(DataFileReader, ATileCountOfZeroReadsNoTileAndSucceeds) {
    snapshot before = prepare();
    bytes file = header("TXX");
    append(file, "TILES16 16 0  *");
    EXPECT_EQ(load(file), 1);
    expectunchanged(before, true, true, true);
}

class DataFileNonPositiveSize : public testing::TestWithParam<const char*> {};

TEST_P(DataFileNonPositiveSize, IsRefusedWithoutTouchingTheItem) {
    snapshot before = prepare();
    std::string head = GetParam();
    // The first letter of the head selects both the header letters and the message to expect.
    bytes file = header(head[0] == 'T' ? "TXX" : head[0] == 'M' ? "XMX" : "XXC");
    // The ample body makes sure that the size is refused and not a lack of bytes.
    append(file, section(head, 4096, 5));

    EXPECT_EQ(load(file), 0);
    EXPECT_EQ(currentmessage(), head[0] == 'T'   ? "error loading tiles"
                                : head[0] == 'M' ? "error loading map"
                                                 : "error loading colours");
    expectunchanged(before, true, true, true);
}

// The sides must be checked one by one and not by their product: -20 times -11 is 220, a normal
// map size.
INSTANTIATE_TEST_SUITE_P(Sections, DataFileNonPositiveSize,
                         testing::Values("TILES16 16 -1 *", "TILES0  16 1  *", "TILES16 -16 1 *",
                                         "MAP0   11  *", "MAP20  -1  *", "MAP-20 -11 *",
                                         "COLS-1  *", "COLS-256*"));

// A map refused by its size leaves the old one in place, but one that ends early does not. The
// head asks for 300 cells and 100 follow, so neither the old 30 by 20 map nor a part of the new
// one remains.
TEST(DataFileReader, AMapCutShortLeavesTheStartUpSizeWithABlockForTheView) {
    prepare();
    bytes file = header("XMX");
    append(file, section("MAP25  12  *", 100, 2));

    EXPECT_EQ(load(file), 0);
    EXPECT_EQ(currentmessage(), "error loading map");
    EXPECT_EQ(document.mapcols, geometry.mapviewcols);
    EXPECT_EQ(document.maprows, geometry.mapviewrows);
    EXPECT_EQ(mapcopy().size(), 220u);
}

TEST(DataFileReader, AMapSmallerThanTheViewStillHasABlockTheViewCanRead) {
    prepare();
    // An origin outside the 1 by 1 map that is loaded next.
    mapeditor.mapx = 10;
    mapeditor.mapy = 9;
    bytes file = header("XMX");
    append(file, section("MAP1   1   *", 1, 2));

    EXPECT_EQ(load(file), 1);
    EXPECT_EQ(document.mapcols, 1);
    EXPECT_EQ(document.maprows, 1);
    EXPECT_EQ(document.mapblock[0], pattern(1, 2)[0]);
    clampmaporigin(); // as the map view does before it draws
    EXPECT_EQ(mapeditor.mapx, 0);
    EXPECT_EQ(mapeditor.mapy, 0);
    // The view reads its full width and height whatever the map's size. With a view of 20 by 11
    // and one column this is cell 10 * 1 + 19 = 29, so the block needs at least 30 bytes, with
    // zeros after the map's own cell.
    int lastviewcell = (geometry.mapviewrows - 1) * document.mapcols + geometry.mapviewcols - 1;
    EXPECT_EQ(document.mapblock[lastviewcell], 0);
}

TEST(DataFileReader, TheViewOriginStaysInsideASmallerLoadedMap) {
    prepare();
    fillmap(287, 167, 1);
    // Valid in the 287 by 167 map, but beyond both sides of the 40 by 30 map loaded below.
    mapeditor.mapx = 250;
    mapeditor.mapy = 150;
    bytes file = header("XMX");
    append(file, section("MAP40  30  *", 40 * 30, 2));

    EXPECT_EQ(load(file), 1);
    clampmaporigin();
    // The largest origin that still fills the view: 40 - 20 = 20 columns and 30 - 11 = 19 rows.
    EXPECT_EQ(mapeditor.mapx, 40 - geometry.mapviewcols);
    EXPECT_EQ(mapeditor.mapy, 30 - geometry.mapviewrows);
}

struct cutskipcase {
    const char* name;
    const char* letters;
    // Null stands for the case with a whole map and cut colours, which the test builds itself.
    const char* head; // the skipped section, its body cut after 10 bytes
    // The document's options during the load; 0 makes the reader skip that section even if the
    // file has it.
    int tiles, mapitem, colours;
    int result;
    const char* message;
};

void PrintTo(const cutskipcase& c, std::ostream* out) {
    *out << c.name;
}

class DataFileSkippedAndCut : public testing::TestWithParam<cutskipcase> {};

// Skipping beyond the end of the file is no error in itself. The load fails only when a wanted
// section should begin there, and the message names that section, not the cut one.
TEST_P(DataFileSkippedAndCut, FailsOnlyAtTheSectionThatShouldFollow) {
    const cutskipcase& c = GetParam();
    snapshot before = prepare();
    bytes file = header(c.letters);
    if (c.head != nullptr) {
        append(file, section(c.head, 10, 1));
    } else {
        append(file, section("MAP21  12  *", 21 * 12, 2));
        // Only 10 of 768 bytes are there, but with the colours option off and no section behind
        // them nobody misses the rest.
        append(file, section("COLS256 *", 10, 3));
    }
    document.tilesoption = c.tiles;
    document.mapoption = c.mapitem;
    document.coloursoption = c.colours;

    EXPECT_EQ(load(file), c.result);
    EXPECT_EQ(currentmessage(), c.message);
    // The map may change only in the null case, where it is loaded whole. Tiles and colours stay
    // in every case.
    expectunchanged(before, true, c.head != nullptr, true);
    if (c.head == nullptr) {
        EXPECT_EQ(document.mapcols, 21);
        EXPECT_TRUE(samebytes(mapcopy(), pattern(21 * 12, 2)));
        // A skipped section that is cut does not keep the load from counting as complete.
        EXPECT_EQ(document.modified, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, DataFileSkippedAndCut,
                         testing::Values(cutskipcase{"TilesThenMap", "TMX", "TILES16 16 2  *", 0, 1,
                                                     1, 0, "error loading map"},
                                         cutskipcase{"MapThenColours", "XMC", "MAP20  11  *", 1, 0,
                                                     1, 0, "error loading colours"},
                                         cutskipcase{"TilesThenColours", "TXC", "TILES16 16 2  *",
                                                     0, 1, 1, 0, "error loading colours"},
                                         cutskipcase{"ColoursLast", "XMC", nullptr, 1, 1, 0, 1,
                                                     "load completed"}),
                         [](const auto& param) { return std::string(param.param.name); });
