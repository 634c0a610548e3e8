/*
 * Checks the image, sprite and linear copies by drawing small numbered buffers and reading the
 * result back through the adapter. Most sprite tests go through expectsprite, which compares the
 * whole screen with a model worked out from the buffer and its position, so a stray write outside
 * the rectangle fails as surely as a wrong pixel inside it.
 */
#include "display/blit.h"
#include "display/video.h"
#include "platform/adapter/adapter.h"
#include "videofixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

constexpr std::uint8_t BACKGROUND = 0x44;

// A w x h buffer whose pixel (i, j) is 1 + i + 16 j (never 0 for small sizes).
std::vector<std::uint8_t> numbered(int w, int h) {
    std::vector<std::uint8_t> b(w * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            b[j * w + i] = static_cast<std::uint8_t>(1 + i + 16 * j);
    return b;
}

// Buffer pixel (i, j) expected at screen (x, y) when drawn at (bx, by), or
// BACKGROUND when the buffer does not cover it.
std::uint8_t expected(const std::vector<std::uint8_t>& b, int w, int h, int bx, int by, int x,
                      int y) {
    const int i = x - bx, j = y - by;
    if (i < 0 || i >= w || j < 0 || j >= h) return BACKGROUND;
    const std::uint8_t v = b[j * w + i];
    // A zero byte in the buffer is transparent, so the background is what should show there.
    return v ? v : BACKGROUND;
}

void expectsprite(const std::vector<std::uint8_t>& b, int w, int h, int bx, int by) {
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(adapter::pixel(0, x, y), expected(b, w, h, bx, by, x, y))
                << "sprite at " << bx << "," << by << ", pixel " << x << "," << y;
}

} // namespace

TEST_F(VideoTest, GetImageThenPutImageRestoresTheRectangleAtEveryColumnPhase) {
    // Starting at 100 to 103 puts the left edge in each of the four planes in turn, and a width of
    // 9 leaves a partial group of four at one edge or both.
    for (int x = 100; x < 104; ++x) {
        paintpattern(0);
        const auto before = screen();
        std::vector<std::uint8_t> saved(9 * 5);
        getimage(x, 30, 9, 5, saved.data());
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 9; ++i)
                ASSERT_EQ(saved[j * 9 + i], before[(30 + j) * 320 + x + i]);
        // The page is cleared first, so the pattern can only come back from the saved buffer.
        paintpage(0, 0);
        putimage(saved.data(), 9, 5, x, 30);
        for (int y = 0; y < 200; ++y)
            for (int px = 0; px < 320; ++px) {
                const bool inside = px >= x && px < x + 9 && y >= 30 && y < 35;
                ASSERT_EQ(adapter::pixel(0, px, y), inside ? before[y * 320 + px] : 0)
                    << px << "," << y;
            }
    }
}

TEST_F(VideoTest, PutImageWritesZerosAndPutSpriteLeavesThemTransparent) {
    std::vector<std::uint8_t> b = numbered(6, 3);
    // Entries 0, 7 and 17 are buffer pixels (0, 0), (1, 1) and (5, 2), which land at (41, 9), (42,
    // 10) and (46, 11) on the screen.
    b[0] = b[7] = b[17] = 0;
    paintpage(0, BACKGROUND);
    putsprite(b.data(), 6, 3, 41, 9);
    expectsprite(b, 6, 3, 41, 9);
    putimage(b.data(), 6, 3, 41, 9);
    EXPECT_EQ(adapter::pixel(0, 41, 9), 0);
    EXPECT_EQ(adapter::pixel(0, 42, 10), 0);
    EXPECT_EQ(adapter::pixel(0, 46, 11), 0);
    EXPECT_EQ(adapter::pixel(0, 43, 10), b[8]);
}

TEST_F(VideoTest, SpritesAreClippedAtEveryEdge) {
    struct Case {
        int x, y;
    };
    const int w = 16, h = 16;
    const std::vector<std::uint8_t> b = numbered(w, h);
    // 322 - w is 306, which cuts two columns off at the right; (0, 184) and (304, 0) fit exactly
    // against the bottom and right edges with nothing cut.
    const Case cases[] = {{-3, 50},   {322 - w, 50}, {100, 195}, {100, -5},
                          {-15, -15}, {319, 199},    {0, 184},   {304, 0}};
    for (const Case& c : cases) {
        paintpage(0, BACKGROUND);
        putsprite(b.data(), w, h, c.x, c.y);
        expectsprite(b, w, h, c.x, c.y);
    }
}

TEST_F(VideoTest, SpritesEntirelyOffTheScreenDrawNothing) {
    const std::vector<std::uint8_t> b = numbered(16, 16);
    // The first four places miss the screen by a single pixel: at y = -16 the last row falls on
    // -1, and x = 320 is one past the last column.
    const int places[][2] = {{100, -16}, {-16, 100}, {320, 0}, {0, 200}, {-40, -40}};
    for (const auto& p : places) {
        paintpage(0, BACKGROUND);
        putsprite(b.data(), 16, 16, p[0], p[1]);
        // With a size of 0 x 0 the model covers no pixel, so the whole page must still be
        // background.
        expectsprite(b, 0, 0, 0, 0);
    }
}

TEST_F(VideoTest, SpriteRowsClippedAtTheBottomAreCountedFromTheTop) {
    const std::vector<std::uint8_t> b = numbered(16, 16);
    paintpage(0, BACKGROUND);
    putsprite(b.data(), 16, 16, 100, 195);
    int rows = 0;
    for (int y = 0; y < 200; ++y)
        rows += adapter::pixel(0, 100, y) != BACKGROUND;
    // Rows 195 to 199 are on the screen. The buffer's first column holds 1, 17, 33, 49 and 65
    // there, none of them equal to BACKGROUND, so each row counts.
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(adapter::pixel(0, 100, 199), b[4 * 16]);
    paintpage(0, BACKGROUND);
    putsprite(b.data(), 16, 16, -3, 0);
    // With three columns cut at the left, column 3 of the buffer comes first; at x = 306, screen
    // column 319 shows column 13.
    EXPECT_EQ(adapter::pixel(0, 0, 0), b[3]);
    putsprite(b.data(), 16, 16, 306, 20);
    EXPECT_EQ(adapter::pixel(0, 319, 20), b[13]);
}

TEST_F(VideoTest, PutLinearLaysRowsOutAcrossPlanesFromPlaneZero) {
    const std::vector<std::uint8_t> b = numbered(6, 2);
    setdrawpage(2);
    putlinear(b.data(), 6, 2, 1000);
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(adapter::planebyte(j % 4, 0x8000 + 1000 + r * 80 + j / 4), b[r * 6 + j])
                << r << " " << j;
    // Six pixels fill one byte address in all planes and the next in planes 0 and 1 only, so
    // planes 2 and 3 there must stay 0.
    EXPECT_EQ(adapter::planebyte(2, 0x8000 + 1001), 0);
    EXPECT_EQ(adapter::planebyte(3, 0x8000 + 1001), 0);
}
