// How the pixel data becomes page 1: runs, row ends, padding, the last row,
// and the palette after the data.
#include "document/colourtransfer.h"
#include "document/document.h"
#include "pcx/importpcx.h"
#include "pcx/state.h"
#include "pcxbytes.h"
#include "platform/adapter/adapter.h"
#include "support/documentfiles.h"
#include "ui/message.h"
#include "ui/state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int EARLIER = 0xEE; // page 1 before the import

struct Decoding {
    const char* name;
    int width, height, bytesperline;
    bytes data;
    // What page 1 holds at (x, y) afterwards, within the first 16 x 12 pixels.
    std::function<int(int x, int y)> expected;
};

void PrintTo(const Decoding& d, std::ostream* out) {
    *out << d.name;
}

bytes repeat(int count, unsigned char value) {
    return bytes(static_cast<std::size_t>(count), value);
}

bytes join(std::initializer_list<bytes> parts) {
    bytes out;
    for (const bytes& p : parts)
        append(out, p);
    return out;
}

class DecoderRuns : public testing::TestWithParam<Decoding> {};

TEST_P(DecoderRuns, PageHoldsTheDecodedPixels) {
    const Decoding& d = GetParam();
    startdocument(8);
    PcxFields f;
    f.xmax = d.width - 1;
    f.ymax = d.height - 1;
    f.bytesperline = d.bytesperline;
    const auto file = testfolder() / "runs.pcx";
    writebytes(file, pcxfile(f, d.data));
    paintpage1(EARLIER);

    // The palette is found right after the data, so it is read whole.
    ASSERT_EQ(importpcx(file.c_str()), 1);
    EXPECT_EQ(pcx.pcxpalette[3 * 3], 3 >> 2);
    EXPECT_EQ(ui.messageshowing, 0) << "no warning: the marker follows the data";
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(adapter::pixel(1, x, y), d.expected(x, y)) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Data, DecoderRuns,
    testing::Values(
        // A run of length 0 takes its value byte and gives nothing.
        Decoding{"RunOfNothing", 8, 8, 8, join({{0xC0, 0x07}, repeat(64, 1)}),
                 [](int x, int y) { return x < 8 && y < 8 ? 1 : EARLIER; }},
        // A value with both top bits set is stored as a run of one.
        Decoding{"HighValueAsRunOfOne", 8, 8, 8, join({{0xC1, 0xC5}, repeat(63, 2)}),
                 [](int x, int y) {
                     if (x == 0 && y == 0) return 0xC5;
                     return x < 8 && y < 8 ? 2 : EARLIER;
                 }},
        // Twelve values from column 0: a whole row and a third of the next.
        Decoding{"RunCrossesTheRowEnd", 8, 8, 8, join({{0xCC, 0x03}, repeat(52, 1)}),
                 [](int x, int y) {
                     if (x >= 8 || y >= 8) return EARLIER;
                     return y == 0 || (y == 1 && x < 4) ? 3 : 1;
                 }},
        // Four values remain when a run of 63 comes: four pixels, then the marker.
        Decoding{"LastRunLongerThanTheRest", 8, 8, 8, join({repeat(60, 1), {0xFF, 0x09}}),
                 [](int x, int y) {
                     if (x >= 8 || y >= 8) return EARLIER;
                     return y == 7 && x >= 4 ? 9 : 1;
                 }},
        // Rows of 10 values for 9 pixels: the tenth is padding and is dropped.
        Decoding{"PaddingDropped", 9, 8, 10,
                 [] {
                     bytes b;
                     for (int y = 0; y < 8; ++y) {
                         append(b, repeat(9, static_cast<unsigned char>(y + 1)));
                         b.push_back(0x33);
                     }
                     return b;
                 }(),
                 [](int x, int y) { return x < 9 && y < 8 ? y + 1 : EARLIER; }},
        // Short rows: only the first bytesperline columns get values.
        Decoding{"RowsShorterThanTheWidth", 10, 8, 4, repeat(32, 6),
                 [](int x, int y) { return x < 4 && y < 8 ? 6 : EARLIER; }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DecoderPalette, ComponentsAreShiftedToSixBits) {
    startdocument(8);
    PcxFields f;
    f.xmax = 7;
    f.ymax = 7;
    f.bytesperline = 8;
    const auto file = testfolder() / "palette.pcx";
    writebytes(file, pcxfile(f, repeat(64, 0)));
    ASSERT_EQ(importpcx(file.c_str()), 1);
    // Entry k is red k, green 255 - k, blue 3k in the file.
    for (int k = 0; k < 256; ++k) {
        ASSERT_EQ(pcx.pcxpalette[k * 3], k / 4) << "entry " << k;
        ASSERT_EQ(pcx.pcxpalette[k * 3 + 1], (255 - k) / 4) << "entry " << k;
        ASSERT_EQ(pcx.pcxpalette[k * 3 + 2], (k * 3 % 256) / 4) << "entry " << k;
    }
    EXPECT_EQ(pcx.pcxpalette[252 * 3], 63);
    EXPECT_EQ(pcx.pcxpalette[255 * 3], 63);
    EXPECT_EQ(pcx.pcxpalette[3 * 3], 0);
}

TEST(DecoderPalette, ColoursOptionOffLeavesColourMapAndAdapter) {
    startdocument(16);
    document.coloursoption = 0;
    fillcolours(4);
    setpalette();
    savehues();
    fillcolours(5);
    setpalette();
    const bytes colours = colourscopy();
    const auto file = testfolder() / "picture.pcx";
    writebytes(file, pcxfile(PcxFields{}, repeat(256, 7)));
    ASSERT_EQ(importpcx(file.c_str()), 1);
    EXPECT_TRUE(samebytes(colourscopy(), colours));
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(adapter::dac(i).red, document.colourmap[i][0]);
        ASSERT_EQ(adapter::dac(i).blue, document.colourmap[i][2]);
    }
    fillcolours(4);
    EXPECT_TRUE(std::equal(&document.huebackup[0][0], &document.huebackup[0][0] + 768,
                           &document.colourmap[0][0]));
}

} // namespace
