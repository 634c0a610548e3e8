/*
 * Checks that latchcopy moves groups of four pixels, one byte in each plane, to the page being
 * drawn on, and that it leaves the adapter registers ready for ordinary drawing.
 */
#include "display/blit.h"
#include "display/video.h"
#include "platform/adapter/adapter.h"
#include "videofixture.h"

#include <gtest/gtest.h>

TEST_F(VideoTest, LatchCopyMovesWholeFourPixelGroupsIntoARectangle) {
    paintpattern(2);
    setdrawpage(0);
    // The target offset is row 10, byte 5, so x starts at 20; 3 groups by 4 rows cover 12 x 4
    // pixels.
    latchcopy(100, 0xA800, 3, 4, 10 * 80 + 5);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool inside = x >= 20 && x < 32 && y >= 10 && y < 14;
            // The source runs on without gaps between rows: the pixel at (28, 12) comes from 100 +
            // 2 * 3 + 2 = 108.
            const int source = 100 + (y - 10) * 3 + (x - 20) / 4;
            const std::uint8_t want = inside ? adapter::planebyte(x % 4, 0x8000 + source) : 0;
            ASSERT_EQ(adapter::pixel(0, x, y), want) << x << "," << y;
        }
}

TEST_F(VideoTest, LatchCopyLeavesWriteModeZeroAndAllPlanesEnabled) {
    latchcopy(0, 0xA800, 1, 1, 0);
    EXPECT_EQ(adapter::register_value(adapter::GRAPHICS_INDEX, adapter::GC_MODE), 0x40);
    EXPECT_EQ(adapter::register_value(adapter::SEQUENCER_INDEX, adapter::SEQ_MAP_MASK), 0x0F);
}

TEST_F(VideoTest, LatchCopyWritesToTheDrawTarget) {
    paintpattern(2);
    setdrawpage(1);
    latchcopy(0, 0xA800, 1, 1, 0);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(adapter::pixel(1, x, 0), adapter::pixel(2, x, 0));
    EXPECT_EQ(adapter::pixel(0, 0, 0), 0);
}
