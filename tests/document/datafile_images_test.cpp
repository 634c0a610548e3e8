// After a load, the tile images in display page 2 and the adapter's colour
// registers show what the document holds, also when a section was cut short.
#include "base/geometry.h"
#include "document/datafile.h"
#include "document/document.h"
#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t page2 = 0x8000;

// Pixel i of tile t's image lies in plane i mod 4 of the byte i / 4.
testing::AssertionResult imagesmatchtiles() {
    // Pixel 5 of a tile, for example, is read from plane 1 of the byte 1 past the start of its
    // image. The check compares images with the document, not with the loaded file, so it also
    // holds for a load that stopped halfway.
    for (int t = 0; t < 256; ++t) {
        for (int i = 0; i < geometry.tilesize; ++i) {
            std::uint32_t address =
                page2 + static_cast<std::uint32_t>(t * geometry.tilebytes + i / 4);
            if (adapter::planebyte(i % 4, address) != document.tileset[t][i])
                return testing::AssertionFailure() << "tile " << t << " pixel " << i;
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult registersmatchcolours() {
    // 256 entries of three components need 768 bytes.
    bytes registers(768);
    bios::readdacblock(0, 256, registers.data());
    return samebytes(registers, colourscopy());
}

// Call startdocument first, since the tile size decides how long the tile section becomes.
bytes savedfile() {
    for (int t = 0; t < 256; ++t)
        filltile(t, 4);
    fillcolours(5);
    auto file = testfolder() / "tiles.dat";
    EXPECT_EQ(savefile(file.c_str()), 1);
    return readbytes(file);
}

int loadbytes(const bytes& content) {
    auto file = testfolder() / "load.dat";
    writebytes(file, content);
    return loadfile(file.c_str());
}

// Other seeds than in savedfile, so that the document no longer holds what the file does.
void changedocument() {
    for (int t = 0; t < 256; ++t)
        filltile(t, 40);
    fillcolours(9);
}

} // namespace

TEST(DataFileImages, ACompleteLoadRewritesEveryTileImageAndTheColourRegisters) {
    startdocument(16);
    bytes content = savedfile();
    changedocument();
    EXPECT_EQ(loadbytes(content), 1);
    EXPECT_TRUE(imagesmatchtiles());
    EXPECT_TRUE(registersmatchcolours());
}

TEST(DataFileImages, TilesCutShortInsideATileStillMatchTheirImages) {
    startdocument(8);
    bytes content = savedfile();
    changedocument();
    // The cut is at byte 189: the header of 16, the section head of 15, two whole tiles of 64 and
    // 30 pixels of the third. Tile 2 may end up as a mix of old and new, but its image must show
    // the same mix.
    std::size_t cut = 16 + 15 + 2 * 64 + 30;
    EXPECT_EQ(loadbytes(bytes(content.begin(), content.begin() + static_cast<long>(cut))), 0);
    EXPECT_EQ(currentmessage(), "error loading tiles");
    EXPECT_TRUE(imagesmatchtiles());
}

TEST(DataFileImages, ColoursCutShortStillMatchTheRegisters) {
    startdocument(16);
    bytes content = savedfile();
    changedocument();
    // Colours are the last section, so tiles and map are still whole. Of 768 colour bytes 668
    // remain, which ends inside entry 222, after two of its components.
    EXPECT_EQ(loadbytes(bytes(content.begin(), content.end() - 100)), 0);
    EXPECT_EQ(currentmessage(), "error loading colours");
    EXPECT_TRUE(registersmatchcolours());
}
