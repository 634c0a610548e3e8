#include <gtest/gtest.h>

#include <vector>

#include "display/primitives.h"
#include "display/text.h"
#include "display/video.h"
#include "platform/adapter/bios.h"
#include "platform/host/frame.h"
#include "videofixture.h"

namespace {

std::uint32_t rgb(int colour) {
    const std::uint8_t* p = bios::defaultpalette() + 3 * colour;
    return static_cast<std::uint32_t>(host::eightbit(p[0]) << 16 | host::eightbit(p[1]) << 8 |
                                      host::eightbit(p[2]));
}

} // namespace

TEST_F(VideoTest, TheShownPageReachesTheFrameThroughTheDac) {
    setdrawpage(1);
    fillrect(0, 0, 319, 199, 1);
    fillrect(10, 10, 49, 29, 4);
    drawframe(10, 10, 49, 29, 14);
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
    for (int col = 0; col < 8; ++col)
        EXPECT_EQ(at(100 + col, 50), rgb((top & (0x80 >> col)) ? 12 : 1)) << col;

    setshowpage(0, 1);
    host::convertframe(frame.data(), 320, 1, host::daclookup());
    EXPECT_EQ(frame[0], rgb(0));
}
