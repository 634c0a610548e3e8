// The bytes that savefile writes, checked against the file format.
#include "document/datafile.h"
#include "document/document.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>

namespace {

// An item's letter is T, M or C where its section follows and X where it does not. The header is 7
// + 6 + 3 = 16 bytes long.
bytes header(char tiles, char mapitem, char colours) {
    bytes b;
    append(b, "MOSARIX");
    append(b, bytes{1, 1, 0, static_cast<unsigned char>(tiles), static_cast<unsigned char>(mapitem),
                    static_cast<unsigned char>(colours)});
    append(b, "***");
    return b;
}

bytes startuppalette() {
    return colourscopy();
}

} // namespace

TEST(DataFileFormat, StartUpDocumentWithAllItemsIsThe1296BytesOfTheFormat) {
    startdocument(16);
    bytes expected = header('T', 'M', 'C');
    // Numbers are left-aligned and padded with blanks, to 3 characters in the tile section and to
    // 4 in the map and colour sections. A blank tile set is still written as one tile.
    append(expected, "TILES16 16 1  *");
    appendzeros(expected, 256);
    append(expected, "MAP20  11  *");
    appendzeros(expected, 220);
    append(expected, "COLS256 *");
    append(expected, startuppalette());
    // Header 16, tiles 15 + 256, map 12 + 220, colours 9 + 768: together 1296.
    ASSERT_EQ(expected.size(), 1296u);

    auto file = testfolder() / "tiles.dat";
    document.modified = 1;
    EXPECT_EQ(savefile(file.c_str()), 1);
    EXPECT_TRUE(samebytes(readbytes(file), expected));
    EXPECT_EQ(currentmessage(), "save completed");
    EXPECT_EQ(document.modified, 0);
}

TEST(DataFileFormat, EightPixelTilesAndALargerCountFillTheirFields) {
    startdocument(8);
    // The count runs up to the last tile that is not blank. One pixel set in tile 11, here its
    // last of 64, makes the count 12, and the blank tiles 0 to 10 are written with it.
    document.tileset[11][63] = 5;
    document.coloursoption = 0;
    document.mapoption = 0;
    bytes expected = header('T', 'X', 'X');
    append(expected, "TILES8  8  12 *");
    for (int t = 0; t < 12; ++t)
        append(expected, bytes(document.tileset[t], document.tileset[t] + 64));

    auto file = testfolder() / "tiles.dat";
    EXPECT_EQ(savefile(file.c_str()), 1);
    EXPECT_TRUE(samebytes(readbytes(file), expected));
}

TEST(DataFileFormat, AllOptionsOffWritesOnlyTheHeaderWhichLoadsAsNoChange) {
    startdocument(16);
    filltile(0, 1);
    fillcolours(2);
    document.tilesoption = document.mapoption = document.coloursoption = 0;
    auto file = testfolder() / "tiles.dat";
    ASSERT_EQ(savefile(file.c_str()), 1);
    EXPECT_TRUE(samebytes(readbytes(file), header('X', 'X', 'X')));

    // With the options on again, only the X letters in the file keep the load from changing the
    // items.
    document.tilesoption = document.mapoption = document.coloursoption = 1;
    auto tiles = tilescopy();
    auto cells = mapcopy();
    auto colours = colourscopy();
    // A load without any section still counts as complete and clears the modified mark.
    document.modified = 1;
    EXPECT_EQ(loadfile(file.c_str()), 1);
    EXPECT_EQ(currentmessage(), "load completed");
    EXPECT_EQ(document.modified, 0);
    EXPECT_TRUE(sametiles(tilescopy(), tiles));
    EXPECT_TRUE(samebytes(mapcopy(), cells));
    EXPECT_TRUE(samebytes(colourscopy(), colours));
}

TEST(DataFileFormat, MapOnlyPutsTheMapSectionRightAfterTheHeaderAndLoadsOnlyTheMap) {
    startdocument(16);
    fillmap(25, 12, 3);
    document.tilesoption = document.coloursoption = 0;
    bytes expected = header('X', 'M', 'X');
    append(expected, "MAP25  12  *");
    append(expected, mapcopy());
    auto file = testfolder() / "tiles.dat";
    ASSERT_EQ(savefile(file.c_str()), 1);
    EXPECT_TRUE(samebytes(readbytes(file), expected));

    // The saved cells are copied before the map is refilled with another size, so the load has to
    // bring back both size and cells. Tiles and colours are copied after the change, because they
    // must stay as they are now.
    auto cells = mapcopy();
    fillmap(20, 11, 9);
    filltile(3, 4);
    auto tiles = tilescopy();
    auto colours = colourscopy();
    document.tilesoption = document.coloursoption = 1;
    EXPECT_EQ(loadfile(file.c_str()), 1);
    EXPECT_EQ(document.mapcols, 25);
    EXPECT_EQ(document.maprows, 12);
    EXPECT_TRUE(samebytes(mapcopy(), cells));
    EXPECT_TRUE(sametiles(tilescopy(), tiles));
    EXPECT_TRUE(samebytes(colourscopy(), colours));
}
