/*
 * Checks horizontal and vertical spans and filled rectangles by the pixels they leave and, in
 * SpansTest, by the memory writes that made them. The adapter calls recordwrite, which appends to
 * one shared list; writtenmasks picks a row from that list and then empties it. changedplanes
 * works out from the pixels which masks were needed, and comparing the two catches a span that
 * looks right but writes a byte twice.
 */
#include "display/primitives.h"
#include "platform/adapter/adapter.h"
#include "videofixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr std::uint8_t BACKGROUND = 0x11;
constexpr std::uint8_t INK = 0x2C;

// For each byte column of row y that changed, the planes whose pixel changed:
// what the Map Mask must have been when that byte address was written.
std::map<int, int> changedplanes(int y) {
    std::map<int, int> masks;
    // Columns 5 and 6 both fall in byte 1, as bits 0x02 and 0x04, which gives the mask 0x06 of the
    // first case.
    for (int x = 0; x < 320; ++x)
        if (adapter::pixel(0, x, y) != BACKGROUND) masks[x / 4] |= 1 << (x % 4);
    return masks;
}

// The writes to page 0 since the last look, as (address, Map Mask in force).
std::vector<std::pair<int, int>> writes;
void recordwrite(std::uint32_t address, std::uint8_t mapmask) {
    writes.emplace_back(static_cast<int>(address), mapmask);
}

// The writes made to row y since the last look, each as (byte column, Map Mask),
// in column order; a byte written twice shows twice.
std::vector<std::pair<int, int>> writtenmasks(int y) {
    std::vector<std::pair<int, int>> row;
    // An address is row * 80 + byte column, so 810 is byte column 10 of row 10.
    for (const auto& [address, mask] : writes)
        if (address / 80 == y) row.emplace_back(address % 80, mask);
    std::stable_sort(row.begin(), row.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The writes to all rows are dropped, not just those to row y, so a second look without new
    // drawing finds nothing.
    writes.clear();
    return row;
}

std::vector<std::pair<int, int>> inorder(const std::map<int, int>& masks) {
    return {masks.begin(), masks.end()};
}

// The spans tests watch the memory writes.
struct SpansTest : VideoTest {
    void SetUp() override {
        VideoTest::SetUp();
        writes.clear();
        adapter::watchwrites(recordwrite);
    }
    // The watcher is taken off again so that later tests do not go on filling the list.
    void TearDown() override { adapter::watchwrites(nullptr); }
};

struct SpanCase {
    int x1, x2;
    std::map<int, int> masks; // byte column -> mask
};

// The cases cover spans inside one byte, exactly one byte, two edges with no whole byte between
// them, and edges around whole bytes. For 3 to 8, column 3 is the last plane of byte 0 (0x08), 4
// to 7 fill byte 1, and 8 is the first plane of byte 2 (0x01).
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

TEST_F(SpansTest, HorizontalSpansWriteEdgeBytesWithTheirMasks) {
    for (const SpanCase& c : spancases) {
        paintpage(0, BACKGROUND);
        // Starts the list afresh, so that only the span's own writes are compared.
        writes.clear();
        drawhline(10, c.x1, c.x2, INK);
        EXPECT_EQ(changedplanes(10), c.masks) << c.x1 << ".." << c.x2;
        EXPECT_EQ(writtenmasks(10), inorder(c.masks)) << c.x1 << ".." << c.x2;
        drawhline(12, c.x2, c.x1, INK); // ends swapped
        EXPECT_EQ(changedplanes(12), c.masks) << c.x2 << ".." << c.x1;
        EXPECT_EQ(writtenmasks(12), inorder(c.masks)) << c.x2 << ".." << c.x1;
        for (int x = 0; x < 320; ++x) {
            const bool inside = x >= c.x1 && x <= c.x2;
            ASSERT_EQ(adapter::pixel(0, x, 10), inside ? INK : BACKGROUND) << x;
            // Row 11 lies between the two spans drawn and must stay untouched.
            ASSERT_EQ(adapter::pixel(0, x, 11), BACKGROUND);
        }
    }
}

TEST_F(SpansTest, FillRectFillsTheSameRectangleWhicheverCornersComeFirst) {
    const int corners[][4] = {{3, 20, 8, 25}, {8, 25, 3, 20}, {8, 20, 3, 25}, {3, 25, 8, 20}};
    for (const auto& k : corners) {
        paintpage(0, BACKGROUND);
        writes.clear();
        fillrect(k[0], k[1], k[2], k[3], INK);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                const bool inside = x >= 3 && x <= 8 && y >= 20 && y <= 25;
                ASSERT_EQ(adapter::pixel(0, x, y), inside ? INK : BACKGROUND) << x << "," << y;
            }
        // Row 22 lies inside the rectangle, so it needs the same masks as a single span from 3 to
        // 8, each byte written once.
        const std::map<int, int> masks{{0, 0x08}, {1, 0x0F}, {2, 0x01}};
        EXPECT_EQ(changedplanes(22), masks);
        EXPECT_EQ(writtenmasks(22), inorder(masks));
    }
}

TEST_F(VideoTest, FillRectCopiesEvenInXorMode) {
    paintpage(0, BACKGROUND);
    setplotmode(PLOT_XOR);
    fillrect(0, 0, 319, 199, INK);
    // Filling again with the same ink would give INK ^ INK = 0 if XOR applied; columns 5 and 9 at
    // row 7 lie in this second rectangle.
    fillrect(5, 5, 9, 9, INK);
    for (int x : {0, 5, 9, 100, 319})
        EXPECT_EQ(adapter::pixel(0, x, 7), INK);
}

TEST_F(VideoTest, XorSpansFlipOnlyTheirPixelsAndUndoThemselves) {
    paintpattern(0);
    const auto before = screen();
    setplotmode(PLOT_XOR);
    // Both ends fall inside a byte, column 318 in plane 2 and column 3 in plane 3, so the partial
    // edges are flipped as well as the whole bytes.
    drawhline(50, 318, 3, 0xFF);
    for (int x = 0; x < 320; ++x) {
        const std::uint8_t was = before[50 * 320 + x];
        const bool inside = x >= 3 && x <= 318;
        ASSERT_EQ(adapter::pixel(0, x, 50), inside ? was ^ 0xFF : was) << x;
    }
    // Drawing from the other end must flip the same pixels back, or the comparison with the first
    // screen at the end fails.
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
