/*
 * Tests the start and end of the graphics mode and the page and plot mode settings, comparing the
 * display record with the adapter's registers and planes. Except for the first test, each begins
 * after the fixture's successful initvideo.
 */
#include "display/video.h"
#include "platform/adapter/adapter.h"
#include "platform/bridge/host.h"
#include "videofixture.h"

#include <gtest/gtest.h>

using namespace adapter;

// A plain TEST, because the fixture's SetUp installs a working display and requires initvideo to
// return 1.
TEST(InitVideo, WithoutAVgaReturnsZeroAndChangesNothing) {
    host::install(nullptr); // the null host has no display
    EXPECT_EQ(initvideo(), 0);
    EXPECT_EQ(display.videoactive, 0);
    EXPECT_FALSE(graphicsmode());
}

TEST_F(VideoTest, InitVideoSetsTheUnchainedModeOnPageZero) {
    // SetUp has already called initvideo; the body only looks at what that call left behind.
    EXPECT_EQ(display.videoactive, 1);
    EXPECT_TRUE(graphicsmode());
    EXPECT_TRUE(unchained());
    EXPECT_EQ(register_value(SEQUENCER_INDEX, SEQ_MEMORY_MODE), 0x06);
    EXPECT_EQ(register_value(CRTC_INDEX, CRTC_MODE_CONTROL), 0xE3);
    EXPECT_EQ(register_value(CRTC_INDEX, CRTC_UNDERLINE_LOCATION), 0x00);
    EXPECT_EQ(register_value(GRAPHICS_INDEX, GC_MODE), 0x40);
    EXPECT_EQ(register_value(GRAPHICS_INDEX, GC_DATA_ROTATE), 0x00);
    EXPECT_EQ(display.drawpage, 0);
    EXPECT_EQ(display.drawtarget, 0xA000);
    EXPECT_EQ(display.showpage, 0);
    EXPECT_EQ(display.showtarget, 0xA000);
    EXPECT_EQ(startaddress(), 0);
    EXPECT_EQ(display.plotmode, 0);
}

TEST_F(VideoTest, InitVideoAgainClearsAllFourPages) {
    // Planes, pages and plot mode are all moved off their initial values first, so anything the
    // second initvideo left alone would show.
    for (int k = 0; k < 4; ++k)
        std::fill(plane(k), plane(k) + PLANE_SIZE, 0x5A);
    setdrawpage(3);
    setshowpage(1, 1);
    setplotmode(PLOT_XOR);
    ASSERT_EQ(initvideo(), 1);
    for (int k = 0; k < 4; ++k)
        for (std::uint32_t a = 0; a < PLANE_SIZE; ++a)
            ASSERT_EQ(planebyte(k, a), 0) << k << " " << a;
    EXPECT_EQ(display.drawtarget, 0xA000);
    EXPECT_EQ(startaddress(), 0);
    EXPECT_EQ(display.plotmode, 0);
}

TEST_F(VideoTest, RestoreVideoEndsTheGraphicsMode) {
    restorevideo();
    EXPECT_EQ(display.videoactive, 0);
    EXPECT_FALSE(graphicsmode());
}

TEST_F(VideoTest, PagesMapToSegmentsAndStartAddresses) {
    for (int page = 0; page < 4; ++page) {
        // A segment step is 16 bytes, so 0x400 segments are the 0x4000 bytes of a page: page 3 is
        // segment 0xAC00 and start address 0xC000, with high byte 0xC0.
        const std::uint16_t segment = static_cast<std::uint16_t>(0xA000 + page * 0x400);
        setdrawpage(page);
        EXPECT_EQ(display.drawpage, page);
        EXPECT_EQ(display.drawtarget, segment);
        setshowpage(page, 1);
        EXPECT_EQ(display.showpage, page);
        EXPECT_EQ(display.showtarget, segment);
        EXPECT_EQ(register_value(CRTC_INDEX, CRTC_START_ADDRESS_HIGH), page * 0x40);
        EXPECT_EQ(startaddress(), page * 0x4000);
    }
}

TEST_F(VideoTest, SetPlotModeChoosesCopyOrXor) {
    setplotmode(PLOT_XOR);
    // The stored modes are compared as plain numbers, so a change to either constant's value fails
    // here.
    EXPECT_EQ(display.plotmode, 3);
    setplotmode(PLOT_COPY);
    EXPECT_EQ(display.plotmode, 0);
}
