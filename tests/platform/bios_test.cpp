/*
 * Drives the bios calls against the emulated adapter and reads the results back through the
 * adapter's own functions. A mode set loads the DAC, clears the planes and writes registers, so
 * the tests of those effects call setmode first and then inspect. Adapter and host are reached
 * through free functions and outlive a single test, which is why tests that create a FakeHost end
 * by installing a null host. The font tests only read the glyph table and need no mode.
 */
#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"
#include "platform/bridge/host.h"
#include "support/fakehost.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

struct rgbentry {
    // The components are six-bit DAC values, 0 to 63.
    int entry, red, green, blue;
};

} // namespace

TEST(Bios, DisplayCombinationAnswersOnlyWhenTheHostHasADisplay) {
    // Holds only while no host is installed, so a test that leaves one behind would break it.
    EXPECT_EQ(bios::displaycombination(), 0x00) << "no host installed";
    testsupport::FakeHost h;
    EXPECT_EQ(bios::displaycombination(), 0x1A);
    h.display = false;
    EXPECT_EQ(bios::displaycombination(), 0x00);
    host::install(nullptr);
}

TEST(Bios, ModeThirteenLoadsTheStandardPalette) {
    bios::setmode(0x13);
    // Samples each part of the palette: 16 fixed colours, a grey ramp from 16, then colour wheels
    // of 24 entries from 32. Entry 56 (32 + 24) starts the second, paler wheel and 104 (32 + 72)
    // the first darker one. Nine wheels end at 247; 248 is black again.
    const std::array<rgbentry, 24> expected{{
        {0, 0, 0, 0},     {1, 0, 0, 42},    {2, 0, 42, 0},     {3, 0, 42, 42},   {4, 42, 0, 0},
        {5, 42, 0, 42},   {6, 42, 21, 0},   {7, 42, 42, 42},   {8, 21, 21, 21},  {9, 21, 21, 63},
        {10, 21, 63, 21}, {11, 21, 63, 63}, {12, 63, 21, 21},  {13, 63, 21, 63}, {14, 63, 63, 21},
        {15, 63, 63, 63}, {16, 0, 0, 0},    {31, 63, 63, 63},  {32, 0, 0, 63},   {40, 63, 0, 0},
        {56, 31, 31, 63}, {104, 0, 0, 28},  {247, 11, 12, 16}, {248, 0, 0, 0},
    }};
    for (const rgbentry& c : expected) {
        const adapter::dacentry e = adapter::dac(c.entry);
        EXPECT_EQ(e.red, c.red) << "entry " << c.entry;
        EXPECT_EQ(e.green, c.green) << "entry " << c.entry;
        EXPECT_EQ(e.blue, c.blue) << "entry " << c.entry;
    }
}

TEST(Bios, TheGreyRampRisesAndTheWheelsGoBlueRedGreen) {
    bios::setmode(0x13);
    // Starts at 17 because each step is compared with the entry before it.
    for (int g = 17; g < 32; ++g) {
        EXPECT_GT(adapter::dac(g).red, adapter::dac(g - 1).red);
        EXPECT_EQ(adapter::dac(g).red, adapter::dac(g).green);
        EXPECT_EQ(adapter::dac(g).red, adapter::dac(g).blue);
    }
    // Each wheel of 24: blue at 0, magenta at 4, red at 8, yellow at 12, green at 16, cyan at 20.
    const adapter::dacentry magenta = adapter::dac(32 + 4);
    const adapter::dacentry yellow = adapter::dac(32 + 12);
    const adapter::dacentry cyan = adapter::dac(32 + 20);
    EXPECT_EQ((std::array<int, 3>{magenta.red, magenta.green, magenta.blue}),
              (std::array<int, 3>{63, 0, 63}));
    EXPECT_EQ((std::array<int, 3>{yellow.red, yellow.green, yellow.blue}),
              (std::array<int, 3>{63, 63, 0}));
    EXPECT_EQ((std::array<int, 3>{cyan.red, cyan.green, cyan.blue}),
              (std::array<int, 3>{0, 63, 63}));
}

TEST(Bios, ModeSetClearsEveryPlaneAndSetsTheModeRegisters) {
    // Plane pointers bypass the map mask, so each plane gets its own mark whatever the registers
    // hold.
    for (int k = 0; k < 4; ++k)
        adapter::plane(k)[0x1234 + k] = 0x55;
    // The last byte of a 64 KB plane catches a clear that stops at the visible 64000 pixels.
    adapter::plane(3)[0xFFFF] = 7;
    bios::setmode(0x13);
    for (int k = 0; k < 4; ++k)
        for (std::uint32_t a = 0; a < adapter::PLANE_SIZE; ++a)
            ASSERT_EQ(adapter::planebyte(k, a), 0);
    EXPECT_TRUE(adapter::graphicsmode());
    EXPECT_FALSE(adapter::unchained());
    // All four planes are enabled, and 0xA3 with 0x40 selects doubleword addressing, the chained
    // layout of mode 13h.
    EXPECT_EQ(adapter::register_value(adapter::SEQUENCER_INDEX, adapter::SEQ_MAP_MASK), 0x0F);
    EXPECT_EQ(adapter::register_value(adapter::CRTC_INDEX, adapter::CRTC_MODE_CONTROL), 0xA3);
    EXPECT_EQ(adapter::register_value(adapter::CRTC_INDEX, adapter::CRTC_UNDERLINE_LOCATION), 0x40);
    EXPECT_EQ(adapter::startaddress(), 0);
}

TEST(Bios, ModeChangesAreReportedToTheHost) {
    testsupport::FakeHost h;
    bios::setmode(0x13);
    bios::setmode(0x03);
    EXPECT_FALSE(adapter::graphicsmode());
    EXPECT_EQ(h.modes, (std::vector<bool>{true, false}));
    host::install(nullptr);
}

TEST(Bios, DacBlockRoundTripKeepsTheLowSixBits) {
    std::array<std::uint8_t, 768> table{};
    // The products pass 63 from entry 10 on (70 comes back as 6), so the top two bits are really
    // exercised.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<std::uint8_t>(i * 7);
    bios::setdacblock(0, 256, table.data());
    std::array<std::uint8_t, 768> back{};
    bios::readdacblock(0, 256, back.data());
    for (std::size_t i = 0; i < table.size(); ++i)
        ASSERT_EQ(back[i], table[i] & 0x3F) << i;
    // Excess bits are dropped, not clamped: 0x40 becomes 0, while 0xFF becomes 63.
    bios::setdacregister(200, 0xFF, 0x40, 0x3F);
    const adapter::dacentry e = adapter::dac(200);
    EXPECT_EQ(e.red, 0x3F);
    EXPECT_EQ(e.green, 0x00);
    EXPECT_EQ(e.blue, 0x3F);
}

TEST(Font, PrintableGlyphsAreDistinctAndHighHalfIsBlank) {
    const std::uint8_t* font = bios::graphicsfont();
    // Eight bytes per glyph, one a row. The explicit length keeps zero rows, which would otherwise
    // end the string.
    auto glyph = [&](int c) { return std::string(reinterpret_cast<const char*>(font + 8 * c), 8); };
    const std::string blank(8, '\0');
    EXPECT_EQ(glyph(' '), blank);
    for (int c = 33; c < 127; ++c) {
        EXPECT_NE(glyph(c), blank) << "code " << c;
        for (int d = 33; d < c; ++d)
            EXPECT_NE(glyph(c), glyph(d)) << c << " and " << d;
    }
    for (int c = 128; c < 256; ++c)
        EXPECT_EQ(glyph(c), blank) << "code " << c;
}

TEST(Font, GlyphRowsPutTheLeftmostPixelInBitSeven) {
    const std::uint8_t* font = bios::graphicsfont();
    // Backslash runs from the top left to the bottom right; slash the other way.
    EXPECT_TRUE(font[8 * '\\'] & 0x80);
    EXPECT_FALSE(font[8 * '\\'] & 0x01);
    // The top right pixel of the slash sits in bit 1, the seventh column, not in bit 0.
    EXPECT_TRUE(font[8 * '/'] & 0x02);
    EXPECT_FALSE(font[8 * '/'] & 0x80);
}
