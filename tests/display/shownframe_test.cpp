/*
 * Follows drawn pixels all the way out, once into a converted frame and once into a PNG snapshot
 * read back from disk. Both tests draw with the primitives, then compare chosen points with
 * colours worked out from the default palette, so a mistake in page selection, palette lookup or
 * widening shows as a wrong colour.
 */
#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "platform/adapter/bios.h"
#include "platform/host/frame.h"
#include "platform/host/snapshot.h"
#include "support/pngfile.h"
#include "videofixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::uint32_t rgb(int colour) {
    // The palette is packed three bytes to a colour, so colour 14 starts at byte 42.
    const std::uint8_t* p = bios::defaultpalette() + 3 * colour;
    return static_cast<std::uint32_t>(host::eightbit(p[0]) << 16 | host::eightbit(p[1]) << 8 |
                                      host::eightbit(p[2]));
}

} // namespace

TEST_F(VideoTest, TheShownPageReachesTheFrameThroughTheDac) {
    setdrawpage(1);
    fillrect(0, 0, 319, 199, 1);
    fillrect(10, 10, 49, 29, 4);
    // The frame is drawn after the fill and over its edge, so the border reads 14 and the first
    // pixel inside it 4.
    drawframe(10, 10, 49, 29, 14);
    // 0xC6 is 'F' (0x46) with its top bit set, and the check of the glyph expects it in colour 12,
    // not 15.
    drawtext("\xC6", 15, 1, 12, 100, 50);
    setshowpage(1, 1);

    std::vector<std::uint32_t> frame(320 * 200);
    host::convertframe(frame.data(), 320, 1, host::daclookup());
    auto at = [&](int x, int y) { return frame[y * 320 + x]; };
    EXPECT_EQ(at(0, 0), rgb(1));
    EXPECT_EQ(at(10, 10), rgb(14));
    EXPECT_EQ(at(49, 20), rgb(14));
    EXPECT_EQ(at(11, 11), rgb(4));
    EXPECT_EQ(at(48, 28), rgb(4));
    EXPECT_EQ(at(50, 20), rgb(1));
    // The "F" glyph's top row is solid across its first columns, in the hot colour.
    const std::uint8_t top = bios::graphicsfont()['F' * 8];
    // A glyph is eight bytes, one for each row, with 0x80 as the leftmost pixel; clear bits must
    // show the background colour 1.
    for (int col = 0; col < 8; ++col)
        EXPECT_EQ(at(100 + col, 50), rgb((top & (0x80 >> col)) ? 12 : 1)) << col;

    // Nothing was drawn on page 0, so its first pixel must come out as colour 0.
    setshowpage(0, 1);
    host::convertframe(frame.data(), 320, 1, host::daclookup());
    EXPECT_EQ(frame[0], rgb(0));
}

TEST_F(VideoTest, TheSnapshotPngHoldsThePrimitivesInTheirDacColours) {
    fillrect(0, 0, 319, 199, 9);
    drawline(0, 199, 319, 0, 14);
    fillrect(200, 150, 219, 169, 40);
    drawtext("\xC6", 15, 1, 12, 8, 8);
    // The register is changed after the rectangle is drawn. Pixels hold only the colour number, so
    // the snapshot must pick up the new components.
    bios::setdacregister(40, 63, 32, 1);

    const std::string path = ::testing::TempDir() + "primitives_snapshot.png";
    std::string error;
    ASSERT_TRUE(host::writesnapshot(path, error)) << error;
    testsupport::RgbImage image;
    ASSERT_TRUE(testsupport::readpng(path, image));
    ASSERT_EQ(image.width, 320u);
    ASSERT_EQ(image.height, 200u);
    std::remove(path.c_str());

    // Six-bit DAC components widen to eight bits as v * 4 + v / 16.
    auto widened = [](int red, int green, int blue) {
        return std::vector<int>{red * 4 + red / 16, green * 4 + green / 16, blue * 4 + blue / 16};
    };
    auto dacof = [&](int colour) {
        const std::uint8_t* p = bios::defaultpalette() + 3 * colour;
        return widened(p[0], p[1], p[2]);
    };
    auto at = [&](int x, int y) { return image.at(x, y); };
    EXPECT_EQ(at(100, 20), dacof(9));
    EXPECT_EQ(at(0, 199), dacof(14));
    EXPECT_EQ(at(319, 0), dacof(14));
    // Widening gives 63 * 4 + 3 = 255, 32 * 4 + 2 = 130 and 1 * 4 + 0 = 4.
    EXPECT_EQ(at(210, 160), widened(63, 32, 1));
    const std::uint8_t top = bios::graphicsfont()['F' * 8];
    for (int col = 0; col < 8; ++col)
        EXPECT_EQ(at(8 + col, 8), dacof((top & (0x80 >> col)) ? 12 : 1)) << col;
}
