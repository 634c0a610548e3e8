// Pictures written by outside encoders land on page 1 exactly as outside
// decoders read them, and their palettes reach the colour map.
#include "document/colourtransfer.h"
#include "document/document.h"
#include "formats/pcximage.h"
#include "input/pointer.h"
#include "input/state.h"
#include "pcx/importpcx.h"
#include "pcx/state.h"
#include "pcxbytes.h"
#include "platform/adapter/adapter.h"
#include "support/documentfiles.h"
#include "support/pcxfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

using testsupport::PcxEncoder;

// One picture to encode and import. The seed varies the generated content, and tilesize sets up
// the document, not the picture.
struct Picture {
    const char* name;
    PcxEncoder encoder;
    int width, height;
    int tilesize;
    int seed;
    int shift;   // window moved right and down by this much in the header
    bool padded; // rows carry padding after the last pixel
};

void PrintTo(const Picture& p, std::ostream* out) {
    *out << p.name;
}

constexpr int EARLIER = 0xEE; // page 1 before the import

// Adds the shift to the four little-endian 16-bit window fields at bytes 4 to 11: left, top, right
// and bottom. Moving both edges keeps the size: for 33 pixels and a shift of 300, left goes from 0
// to 300 (bytes 0x2C, 0x01) and right from 32 to 332 (0x4C, 0x01), still 33 columns. The sums must
// fit in 16 bits.
void movewindow(const std::filesystem::path& file, int shift) {
    bytes content = readbytes(file);
    for (int field = 4; field < 12; field += 2) {
        const int value = content[field] | content[field + 1] << 8;
        content[field] = static_cast<unsigned char>((value + shift) & 0xFF);
        content[field + 1] = static_cast<unsigned char>((value + shift) >> 8);
    }
    writebytes(file, content);
}

class DecoderOracle : public testing::TestWithParam<Picture> {};

// Two outside decoders share the work: Pillow supplies the pixel indices and the palette, Netpbm
// the colour of each pixel. Both read the file after the window has been moved, so they see the
// same bytes as the import.
TEST_P(DecoderOracle, PageAndPaletteAreWhatOutsideDecodersRead) {
    const Picture p = GetParam();
    startdocument(p.tilesize);
    const auto file = testsupport::makepcx(p.encoder, testfolder(), p.width, p.height, p.seed);
    ASSERT_FALSE(file.empty());
    if (p.shift) movewindow(file, p.shift);
    const testsupport::DecodedPicture pillow = testsupport::pillowdecode(file);
    const testsupport::DecodedPicture netpbm = testsupport::netpbmdecode(file);
    ASSERT_EQ(pillow.width, p.width);
    ASSERT_EQ(pillow.height, p.height);
    ASSERT_EQ(netpbm.width, p.width);
    ASSERT_EQ(netpbm.height, p.height);

    // Fills the page with a known value so that pixels the import should leave alone can be
    // recognised. The colour map and the hide count are also saved now, since the import changes
    // the first and must leave the second as it was.
    paintpage1(EARLIER);
    const bytes before = colourscopy();
    const int hidden = input.hidecount;
    ASSERT_EQ(importpcx(file.c_str()), 1);
    EXPECT_EQ(pcx.pcxheader.width, p.width);
    EXPECT_EQ(pcx.pcxheader.height, p.height);
    EXPECT_EQ(pcx.pcxheader.xmin, p.shift);
    // Both sides are truth values: a padded picture must have longer rows than its width, and the
    // others, such as the 77-pixel one, must not.
    EXPECT_EQ(pcx.pcxheader.bytesperline > p.width, p.padded);
    EXPECT_EQ(input.hidecount, hidden);

    const auto page = page1();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const int shown = page[static_cast<std::size_t>(y * 320 + x)];
            // The picture lies at the page's top left corner whatever its window says. Beyond its
            // width and height, the earlier fill must remain.
            if (x >= p.width || y >= p.height) {
                ASSERT_EQ(shown, EARLIER) << "outside the picture at " << x << ", " << y;
                continue;
            }
            const std::size_t i = static_cast<std::size_t>(y * p.width + x);
            ASSERT_EQ(shown, pillow.indices[i]) << "pixel " << x << ", " << y;
            // Looks the pixel's index up in the imported palette, three bytes per entry. Shifting
            // by 2 turns 8-bit components into the 6-bit range of the display: 255 becomes 63 and
            // 200 becomes 50.
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(pcx.pcxpalette[shown * 3 + c], netpbm.rgb[i * 3 + c] >> 2)
                    << "colour of pixel " << x << ", " << y;
        }
    }
    // Also covers palette entries that no pixel uses, which the loop over the page cannot reach.
    for (int k = 0; k < 768; ++k)
        ASSERT_EQ(pcx.pcxpalette[k], pillow.palette[static_cast<std::size_t>(k)] >> 2)
            << "byte " << k;

    // Entries 16 and up come from the file; the fixed 16 stay; the old map is the undo copy.
    for (int k = 0; k < 768; ++k) {
        // The limit of 48 is 16 entries of three bytes. Byte 47 is the blue of entry 15 and keeps
        // its old value; byte 48 is the red of entry 16 (48 / 3 = 16, 48 % 3 = 0) and comes from
        // the file.
        const int expected = k < 48 ? before[static_cast<std::size_t>(k)] : pcx.pcxpalette[k];
        ASSERT_EQ(document.colourmap[k / 3][k % 3], expected) << "colour map byte " << k;
        ASSERT_EQ(document.huebackup[k / 3][k % 3], before[static_cast<std::size_t>(k)]);
        const adapter::dacentry dac = adapter::dac(k / 3);
        // The display's own colour registers must agree with the colour map, so the import has to
        // load them as well as the document.
        ASSERT_EQ((k % 3 == 0 ? dac.red : k % 3 == 1 ? dac.green : dac.blue), expected);
    }

    // The decoder without the display reads the same.
    pcximage image;
    const bytes content = readbytes(file);
    ASSERT_EQ(decodepcxbytes(content.data(), content.size(), image), PCX_OK);
    EXPECT_EQ(image.width, p.width);
    EXPECT_EQ(image.height, p.height);
    EXPECT_EQ(image.indices, pillow.indices);
    // The palettes match without a shift, so this decoder also gives 6-bit components.
    EXPECT_TRUE(std::equal(image.palette, image.palette + 768, pcx.pcxpalette));
}

// The sizes run from a single tile to the full 320 by 200 page, with odd widths for the row
// padding. In the last case the window covers columns 300 to 332, past the page's right edge, yet
// the whole picture must still appear from column 0.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DecoderOracle,
    testing::Values(Picture{"Pillow320x200", PcxEncoder::pillow, 320, 200, 16, 0, 0, false},
                    Picture{"ImageMagick320x200", PcxEncoder::imagemagick, 320, 200, 16, 1, 0,
                            false},
                    Picture{"Netpbm320x200", PcxEncoder::netpbm, 320, 200, 8, 2, 0, false},
                    Picture{"PaddedOddWidth", PcxEncoder::pillow, 101, 37, 16, 3, 0, true},
                    Picture{"PaddedWidth319", PcxEncoder::pillow, 319, 200, 16, 4, 0, true},
                    Picture{"OddWidthImageMagick", PcxEncoder::imagemagick, 77, 50, 8, 5, 0, false},
                    Picture{"OneTile16", PcxEncoder::pillow, 16, 16, 16, 190, 0, false},
                    Picture{"OneTile8", PcxEncoder::netpbm, 8, 8, 8, 200, 0, false},
                    Picture{"WindowNotAtZero", PcxEncoder::pillow, 64, 40, 16, 6, 100, false},
                    Picture{"WindowNotAtZeroNetpbm", PcxEncoder::netpbm, 33, 20, 8, 7, 300, false}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
