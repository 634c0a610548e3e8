#include <gtest/gtest.h>

#include <map>

#include "display/primitives.h"
#include "platform/adapter/adapter.h"
#include "videofixture.h"

namespace {

constexpr std::uint8_t BACKGROUND = 0x11;
constexpr std::uint8_t INK = 0x2C;

// For each byte column of row y that changed, the planes whose pixel changed:
// the Map Mask that was in force when that byte address was written.
std::map<int, int> writtenmasks(int y) {
    std::map<int, int> masks;
    for (int x = 0; x < 320; ++x) {
        if (adapter::pixel(0, x, y) != BACKGROUND) masks[x / 4] |= 1 << (x % 4);
    }
    return masks;
}

struct SpanCase {
    int x1, x2;
    std::map<int, int> masks; // byte column -> mask
};

const SpanCase spancases[] = {
    {5, 6, {{1, 0x06}}},
    {3, 8, {{0, 0x08}, {1, 0x0F}, {2, 0x01}}},
    {4, 7, {{1, 0x0F}}},
    {6, 6, {{1, 0x04}}},
    {3, 4, {{0, 0x08}, {1, 0x01}}},
    {0, 319,
     [] {
         std::map<int, int> m;
         for (int b = 0; b < 80; ++b)
             m[b] = 0x0F;
         return m;
     }()},
    {1, 14, {{0, 0x0E}, {1, 0x0F}, {2, 0x0F}, {3, 0x07}}},
};

} // namespace

TEST_F(VideoTest, HorizontalSpansWriteEdgeBytesWithTheirMasks) {
    for (const SpanCase& c : spancases) {
        paintpage(0, BACKGROUND);
        drawhline(10, c.x1, c.x2, INK);
        EXPECT_EQ(writtenmasks(10), c.masks) << c.x1 << ".." << c.x2;
        drawhline(12, c.x2, c.x1, INK); // ends swapped
        EXPECT_EQ(writtenmasks(12), c.masks) << c.x2 << ".." << c.x1;
        for (int x = 0; x < 320; ++x) {
            const bool inside = x >= c.x1 && x <= c.x2;
            ASSERT_EQ(adapter::pixel(0, x, 10), inside ? INK : BACKGROUND) << x;
            ASSERT_EQ(adapter::pixel(0, x, 11), BACKGROUND);
        }
    }
}

TEST_F(VideoTest, FillRectFillsTheSameRectangleWhicheverCornersComeFirst) {
    const int corners[][4] = {{3, 20, 8, 25}, {8, 25, 3, 20}, {8, 20, 3, 25}, {3, 25, 8, 20}};
    for (const auto& k : corners) {
        paintpage(0, BACKGROUND);
        fillrect(k[0], k[1], k[2], k[3], INK);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                const bool inside = x >= 3 && x <= 8 && y >= 20 && y <= 25;
                ASSERT_EQ(adapter::pixel(0, x, y), inside ? INK : BACKGROUND) << x << "," << y;
            }
        EXPECT_EQ(writtenmasks(22), (std::map<int, int>{{0, 0x08}, {1, 0x0F}, {2, 0x01}}));
    }
}

TEST_F(VideoTest, FillRectCopiesEvenInXorMode) {
    paintpage(0, BACKGROUND);
    setplotmode(PLOT_XOR);
    fillrect(0, 0, 319, 199, INK);
    fillrect(5, 5, 9, 9, INK);
    for (int x : {0, 5, 9, 100, 319})
        EXPECT_EQ(adapter::pixel(0, x, 7), INK);
}

TEST_F(VideoTest, XorSpansFlipOnlyTheirPixelsAndUndoThemselves) {
    paintpattern(0);
    const auto before = screen();
    setplotmode(PLOT_XOR);
    drawhline(50, 318, 3, 0xFF);
    for (int x = 0; x < 320; ++x) {
        const std::uint8_t was = before[50 * 320 + x];
        const bool inside = x >= 3 && x <= 318;
        ASSERT_EQ(adapter::pixel(0, x, 50), inside ? was ^ 0xFF : was) << x;
    }
    drawhline(50, 3, 318, 0xFF);
    drawvline(77, 199, 0, 0x3C);
    EXPECT_EQ(adapter::pixel(0, 77, 0), before[77] ^ 0x3C);
    EXPECT_EQ(adapter::pixel(0, 78, 0), before[78]);
    drawvline(77, 0, 199, 0x3C);
    EXPECT_EQ(screen(), before);
}

TEST_F(VideoTest, VerticalSpansCoverBothEndsInEitherOrder) {
    paintpage(0, BACKGROUND);
    drawvline(142, 30, 20, INK);
    for (int y = 0; y < 200; ++y)
        for (int x = 140; x < 145; ++x) {
            const bool inside = x == 142 && y >= 20 && y <= 30;
            ASSERT_EQ(adapter::pixel(0, x, y), inside ? INK : BACKGROUND) << x << "," << y;
        }
}
