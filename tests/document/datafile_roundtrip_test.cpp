// Saving and loading again gives back the document exactly.
#include "base/geometry.h"
#include "document/datafile.h"
#include "document/document.h"
#include "platform/adapter/bios.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>

namespace {

// The last arguments 1, 2 and 3 differ from the 200, 100 and 50 that cleardocument passes, so what
// clearing leaves behind does not pass for loaded data.
void filldocument(int tiles, int cols, int rows) {
    for (int t = 0; t < tiles; ++t)
        filltile(t, 1);
    fillmap(cols, rows, 2);
    fillcolours(3);
}

// Covers all 256 tiles however many the test filled, and gives the map the view's size, so mapcols
// and maprows afterwards show whether a load changed the map.
void cleardocument() {
    for (int t = 0; t < 256; ++t)
        filltile(t, 200);
    fillmap(geometry.mapviewcols, geometry.mapviewrows, 100);
    fillcolours(50);
}

} // namespace

class DataFileRoundTrip : public testing::TestWithParam<int> {};

TEST_P(DataFileRoundTrip, TilesLargestMapAndColoursComeBackExactly) {
    startdocument(GetParam());
    filldocument(256, 287, 167);
    // The copies are taken before cleardocument overwrites the document, which is the only other
    // place that holds the expected values.
    auto tiles = tilescopy();
    auto cells = mapcopy();
    auto colours = colourscopy();
    auto file = testfolder() / "tiles.dat";
    ASSERT_EQ(savefile(file.c_str()), 1);

    cleardocument();
    // Set to 1 first, so that the 0 expected below has to come from loadfile.
    document.modified = 1;
    EXPECT_EQ(loadfile(file.c_str()), 1);
    EXPECT_EQ(currentmessage(), "load completed");
    EXPECT_EQ(document.modified, 0);
    EXPECT_TRUE(sametiles(tilescopy(), tiles));
    EXPECT_EQ(document.mapcols, 287);
    EXPECT_EQ(document.maprows, 167);
    EXPECT_TRUE(samebytes(mapcopy(), cells));
    EXPECT_TRUE(samebytes(colourscopy(), colours));
    // 256 colours of 3 components make 768 bytes. Loading must also reach the DAC, and its
    // registers are compared with the document's colours without any scaling.
    bytes registers(768);
    bios::readdacblock(0, 256, registers.data());
    EXPECT_TRUE(samebytes(registers, colours));
}

INSTANTIATE_TEST_SUITE_P(TileSizes, DataFileRoundTrip, testing::Values(16, 8));

// The three ints go straight into the document's options: 0 skips that section, 1 loads it.
struct skipcase {
    const char* name;
    int tiles, mapitem, colours;
};

void PrintTo(const skipcase& c, std::ostream* out) {
    *out << c.name;
}

class DataFileOptionOff : public testing::TestWithParam<skipcase> {};

TEST_P(DataFileOptionOff, SkipsItsSectionAndLoadsTheOthers) {
    const skipcase& c = GetParam();
    startdocument(16);
    filldocument(256, 30, 20);
    auto tiles = tilescopy();
    auto cells = mapcopy();
    auto colours = colourscopy();
    auto file = testfolder() / "tiles.dat";
    ASSERT_EQ(savefile(file.c_str()), 1);

    cleardocument();
    // Taken after clearing: a skipped section must still equal these copies, a loaded one the
    // copies made before saving.
    auto oldtiles = tilescopy();
    auto oldcells = mapcopy();
    auto oldcolours = colourscopy();
    // Set only after saving, so the file holds every section and the loader has to step over the
    // unwanted ones.
    document.tilesoption = c.tiles;
    document.mapoption = c.mapitem;
    document.coloursoption = c.colours;
    EXPECT_EQ(loadfile(file.c_str()), 1);

    EXPECT_TRUE(sametiles(tilescopy(), c.tiles ? tiles : oldtiles));
    EXPECT_TRUE(samebytes(mapcopy(), c.mapitem ? cells : oldcells));
    EXPECT_EQ(document.mapcols, c.mapitem ? 30 : geometry.mapviewcols);
    EXPECT_TRUE(samebytes(colourscopy(), c.colours ? colours : oldcolours));
}

INSTANTIATE_TEST_SUITE_P(Options, DataFileOptionOff,
                         testing::Values(skipcase{"TilesOff", 0, 1, 1}, skipcase{"MapOff", 1, 0, 1},
                                         skipcase{"ColoursOff", 1, 1, 0},
                                         skipcase{"AllOff", 0, 0, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// TEST_P suites carry their instantiation's prefix, so this plain TEST can share the name.
TEST(DataFileRoundTrip, AFileOfFewerTilesLeavesTheHigherTilesAsTheyWere) {
    startdocument(16);
    filltile(0, 1);
    filltile(1, 2);
    auto saved = tilescopy();
    auto file = testfolder() / "tiles.dat";
    ASSERT_EQ(savefile(file.c_str()), 1);

    // Changes the two saved tiles, so they must come from the file, and gives tiles 2 to 9
    // contents that a load clearing unused tiles would destroy.
    for (int t = 0; t < 10; ++t)
        filltile(t, 77);
    auto before = tilescopy();
    EXPECT_EQ(loadfile(file.c_str()), 1);
    auto after = tilescopy();
    EXPECT_TRUE(samebytes(after[0], saved[0]));
    EXPECT_TRUE(samebytes(after[1], saved[1]));
    for (int t = 2; t < 256; ++t)
        EXPECT_TRUE(samebytes(after[t], before[t])) << "tile " << t;
}
