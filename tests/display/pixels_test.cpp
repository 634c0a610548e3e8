/*
 * Draws on the adapter model through the display primitives and reads the planes back. The tests
 * cover where a pixel lands in planar memory, which coordinates plotpixel accepts, and that
 * drawing follows display.drawtarget. They rely on the fixture having set the video mode, which
 * leaves the planes cleared.
 */
#include "display/primitives.h"
#include "display/video.h"
#include "platform/adapter/adapter.h"
#include "videofixture.h"

#include <gtest/gtest.h>

TEST_F(VideoTest, PixelsLandInThePlaneAndByteOfTheirColumn) {
    const int points[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {319, 199}, {161, 100}};
    for (const auto& p : points) {
        drawpixel(p[0], p[1], 0x9D);
        // Four neighbouring columns share one byte address, one per plane, and a row takes 80
        // bytes: (161, 100) is plane 1, byte 100 x 80 + 40 = 8040.
        EXPECT_EQ(adapter::planebyte(p[0] % 4, p[1] * 80 + p[0] / 4), 0x9D) << p[0] << "," << p[1];
        EXPECT_EQ(readpixel(p[0], p[1]), 0x9D);
    }
    // The seven points have distinct places, so exactly seven nonzero bytes in all planes means no
    // stray write.
    int drawn = 0;
    for (int k = 0; k < 4; ++k)
        for (std::uint32_t a = 0; a < adapter::PLANE_SIZE; ++a)
            drawn += adapter::planebyte(k, a) != 0;
    EXPECT_EQ(drawn, 7);
}

TEST_F(VideoTest, PlotPixelRefusesTheLastColumnAndEverythingOffTheScreen) {
    struct Case {
        int x, y, result;
    };
    // Column 318 is the last one accepted; 319 returns 0 although it is on the screen.
    const Case cases[] = {{0, 199, 1}, {318, 0, 1}, {319, 0, 0}, {319, 100, 0},
                          {320, 5, 0}, {-1, 5, 0},  {5, -1, 0},  {5, 200, 0}};
    for (const Case& c : cases) {
        // Repainting for each case keeps an earlier case's pixel out of the count.
        paintpage(0, 0);
        EXPECT_EQ(plotpixel(c.x, c.y, 6), c.result) << c.x << "," << c.y;
        int changed = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                changed += adapter::pixel(0, x, y) == 6;
        EXPECT_EQ(changed, c.result) << c.x << "," << c.y;
        if (c.result) EXPECT_EQ(adapter::pixel(0, c.x, c.y), 6);
    }
}

TEST_F(VideoTest, PrimitivesWriteToTheDrawTargetNotThePageNumber) {
    setdrawpage(1);
    drawpixel(10, 10, 1);
    EXPECT_EQ(adapter::pixel(1, 10, 10), 1);
    // From here the target is page 0 while drawpage still says 1, so a primitive that worked from
    // the page number would mark page 1.
    display.drawtarget = display.showtarget; // as the pointer code does while it draws
    drawpixel(11, 10, 2);
    fillrect(20, 20, 23, 23, 3);
    EXPECT_EQ(display.drawpage, 1);
    EXPECT_EQ(adapter::pixel(0, 11, 10), 2);
    EXPECT_EQ(adapter::pixel(0, 21, 21), 3);
    EXPECT_EQ(adapter::pixel(1, 11, 10), 0);
    EXPECT_EQ(adapter::pixel(1, 21, 21), 0);
}
