/*
 * Draws strings with drawtext on the adapter model and reads page 0 back pixel by pixel, with the
 * BIOS font as the reference. Where a test first paints the page 0x33, a stray pixel shows up
 * against it.
 */
#include "display/text.h"
#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"
#include "videofixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int FG = 15, BG = 1, HOT = 14;

// Checks the 8 x 8 cell at (x, y) of page 0 against glyph g drawn with ink on BG.
void expectglyph(int g, int ink, int x, int y) {
    const std::uint8_t* glyph = bios::graphicsfont() + g * 8;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            // A glyph is eight bytes, one per row, high bit leftmost: column 3 tests 0x80 >> 3 =
            // 0x10.
            const bool set = glyph[row] & (0x80 >> col);
            ASSERT_EQ(adapter::pixel(0, x + col, y + row), set ? ink : BG)
                << "glyph " << g << " at " << col << "," << row;
        }
}

} // namespace

TEST_F(VideoTest, TextDrawsOpaqueGlyphsEightPixelsApartAtAnyColumn) {
    paintpage(0, 0x33);
    drawtext("Ab\n", FG, BG, HOT, 13, 21);
    expectglyph('A', FG, 13, 21);
    expectglyph('b', FG, 21, 21);
    expectglyph('\n', FG, 29, 21); // control codes draw as their glyphs
    EXPECT_EQ(adapter::pixel(0, 12, 21), 0x33);
    // Three cells from x = 13 end at 36, so 37 must keep the old paint.
    EXPECT_EQ(adapter::pixel(0, 37, 21), 0x33);
    EXPECT_EQ(adapter::pixel(0, 13, 20), 0x33);
    EXPECT_EQ(adapter::pixel(0, 13, 29), 0x33);
}

TEST_F(VideoTest, TextDrawsMarkedLettersInTheHotColour) {
    // 0xC6 is 'F' (0x46) with the high bit set, which marks the letter as hot.
    drawtext("\xC6"
             "ile",
             FG, BG, HOT, 40, 100);
    expectglyph('F', HOT, 40, 100);
    expectglyph('i', FG, 48, 100);
    expectglyph('l', FG, 56, 100);
    expectglyph('e', FG, 64, 100);
}

TEST_F(VideoTest, EmptyAndNullTextsDrawNothing) {
    paintpage(0, 0x33);
    const auto before = screen();
    drawtext("", FG, BG, HOT, 0, 0);
    drawtext(nullptr, FG, BG, HOT, 0, 0);
    EXPECT_EQ(screen(), before);
}
