/*
 * Checks the tile images kept in page 2 of video memory against the tile pixels in
 * document.tileset. usetiles sets the geometry and fills the tileset with a known pattern;
 * buildtileimages must then run before painttile, latchcopy, updatetileimage or copytile have
 * images to work with. Results are read straight from the adapter's planes, either as the stored
 * image or as the tile painted on page 0.
 */
#include "base/geometry.h"
#include "display/blit.h"
#include "display/tileimages.h"
#include "display/video.h"
#include "document/document.h"
#include "document/tileimages.h"
#include "input/pointer.h"
#include "input/state.h"
#include "platform/adapter/adapter.h"
#include "videofixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Room for 256 tiles of the larger size; tile t's pixel j is never 0 and
// differs between neighbouring tiles and pixels.
std::array<std::array<std::uint8_t, 256>, 256> pixels;

std::uint8_t pixelvalue(int t, int j) {
    // Tile 10's pixel 0 is 1 + 30 = 31. The pattern repeats every 85 tiles, since 85 x 3 = 255, so
    // tiles 0 and 255 hold the same pixels.
    return static_cast<std::uint8_t>(1 + (t * 3 + j) % 255);
}

class TileImagesTest : public VideoTest {
  protected:
    void usetiles(int size) {
        settilegeometry(size);
        for (int t = 0; t < 256; ++t) {
            // The tileset borrows these static buffers, so a test that changes a tile writes into
            // them; the next usetiles call restores the pattern.
            document.tileset[t] = pixels[t].data();
            for (int j = 0; j < geometry.tilesize; ++j)
                pixels[t][j] = pixelvalue(t, j);
        }
    }
};

// Tile t's image as page 2 holds it: pixel j in plane j mod 4 at t x tilebytes + j div 4.
std::uint8_t imagepixel(int t, int j) {
    return adapter::planebyte(j % 4, 0x8000 + t * geometry.tilebytes + j / 4);
}

void expectimage(int t) {
    // A failed ASSERT_EQ leaves only this helper, at the first wrong pixel; the calling test goes
    // on.
    for (int j = 0; j < geometry.tilesize; ++j)
        ASSERT_EQ(imagepixel(t, j), document.tileset[t][j]) << "tile " << t << " pixel " << j;
}

// Tile t as painted on page 0 with its top-left at (x, y).
void expectpainted(int t, int x, int y) {
    for (int row = 0; row < geometry.tileheight; ++row)
        for (int col = 0; col < geometry.tilewidth; ++col)
            ASSERT_EQ(adapter::pixel(0, x + col, y + row),
                      document.tileset[t][row * geometry.tilewidth + col])
                << "tile " << t << " pixel " << col << "," << row;
}

} // namespace

TEST_F(TileImagesTest, SixteenPixelTilesFillPageTwoExactly) {
    usetiles(16);
    // A draw page other than 0 shows whether the build puts back both the page and its target,
    // 0xA000 + 0x400. The equal hide count shows that any hiding of the pointer was undone.
    setdrawpage(1);
    const int hidden = input.hidecount;
    buildtileimages();
    EXPECT_EQ(input.hidecount, hidden);
    EXPECT_EQ(display.drawpage, 1);
    EXPECT_EQ(display.drawtarget, 0xA400);
    for (int t = 0; t < 256; ++t)
        expectimage(t);
    // Tile 255 is the last 64 byte addresses of the page.
    for (int j = 0; j < 256; ++j)
        EXPECT_EQ(adapter::planebyte(j % 4, 0x8000 + 16320 + j / 4), document.tileset[255][j]);
    // 256 tiles x 64 bytes = 16,384, the whole of page 2, so the next byte is page 3's first pixel
    // and must still be 0.
    EXPECT_EQ(adapter::pixel(3, 0, 0), 0);
}

TEST_F(TileImagesTest, EightPixelTilesUseOnlyTheFirst4096Addresses) {
    usetiles(8);
    buildtileimages();
    for (int t = 0; t < 256; ++t)
        expectimage(t);
    // 256 x 16 = 4096 addresses. As no pattern pixel is 0, a nonzero byte marks exactly what was
    // written.
    for (int k = 0; k < 4; ++k)
        for (int a = 0; a < 0x4000; ++a)
            ASSERT_EQ(adapter::planebyte(k, 0x8000 + a) != 0, a < 4096) << k << " " << a;
}

TEST_F(TileImagesTest, PaintedTilesComeFromTheirImages) {
    for (int size : {16, 8}) {
        usetiles(size);
        buildtileimages();
        // Clears what the previous size painted, which the checks for 0 beside the last tile
        // depend on.
        paintpage(0, 0);
        painttile(255, 0, 0);
        expectpainted(255, 0, 0);
        // The bottom right corner: (304, 184) for 16-pixel tiles, (312, 192) for 8-pixel ones.
        painttile(7, 320 - geometry.tilewidth, 200 - geometry.tileheight);
        expectpainted(7, 320 - geometry.tilewidth, 200 - geometry.tileheight);
        painttile(1, 6, 100); // x is taken down to 4
        expectpainted(1, 4, 100);
        EXPECT_EQ(adapter::pixel(0, 3, 100), 0);
        EXPECT_EQ(adapter::pixel(0, 4 + geometry.tilewidth, 100), 0);
    }
}

TEST_F(TileImagesTest, LatchCopyOfTheLastTileReadsTheLastAddressesOfPageTwo) {
    usetiles(16);
    buildtileimages();
    // Only addresses 16,320 to 16,383 hold tile 255; mark everything else.
    for (int k = 0; k < 4; ++k)
        std::fill(adapter::plane(k) + 0x8000, adapter::plane(k) + 0x8000 + 16320, 0);
    latchcopy(255 * geometry.tilebytes, TILEIMAGE_SEGMENT, geometry.imagewidth, geometry.tileheight,
              0);
    expectpainted(255, 0, 0);
}

TEST_F(TileImagesTest, UpdateTileImageRewritesOnlyThatTile) {
    usetiles(16);
    buildtileimages();
    // The first and last pixels change, so a rewrite that stops short at either end is noticed.
    document.tileset[9][0] = 0xEE;
    document.tileset[9][255] = 0xDD;
    document.tileset[10][0] = 0xCC; // changed, not updated
    setdrawpage(1);
    const int hidden = input.hidecount;
    updatetileimage(9);
    EXPECT_EQ(input.hidecount, hidden);
    EXPECT_EQ(display.drawpage, 1);
    EXPECT_EQ(display.drawtarget, 0xA400);
    expectimage(9);
    // The nearest pixels on both sides of tile 9's image keep their built values, here 31,
    // although tile 10's own pixel is now 0xCC.
    EXPECT_EQ(imagepixel(10, 0), pixelvalue(10, 0));
    EXPECT_EQ(imagepixel(8, 255), pixelvalue(8, 255));
}

TEST_F(TileImagesTest, CopyTileCopiesPixelsAndImage) {
    usetiles(8);
    buildtileimages();
    copytile(3, 200);
    for (int j = 0; j < geometry.tilesize; ++j)
        EXPECT_EQ(document.tileset[200][j], pixelvalue(3, j));
    expectimage(200);
    expectimage(3);
    // Copying a tile onto itself must leave its pixels and image as they were.
    copytile(5, 5);
    for (int j = 0; j < geometry.tilesize; ++j)
        EXPECT_EQ(document.tileset[5][j], pixelvalue(5, j));
    expectimage(5);
}
