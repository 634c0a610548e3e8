/*
 * Checks the path from plane bytes and CRT controller registers, through the DAC, to 32-bit output
 * pixels and PNG snapshots. Tests normally set mode 13h, adjust the registers, place bytes and
 * then convert a frame or an area. That order matters because the mode set clears the planes and
 * restores the chained registers. The later tests vary start address and addressing mode, and use
 * the shownpixel helper as an independent reading of what the scan displays.
 */
#include "platform/adapter/adapter.h"
#include "platform/adapter/bios.h"
#include "platform/host/frame.h"
#include "platform/host/snapshot.h"
#include "support/headless.h"
#include "support/pngfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The index port selects the register that the data port, one higher, then writes, so the order of
// the two writes is fixed.
void writeregister(std::uint16_t indexport, std::uint8_t index, std::uint8_t value) {
    adapter::outport(indexport, index);
    adapter::outport(static_cast<std::uint16_t>(indexport + 1), value);
}

// The writes that give four planes per byte address, read by a byte-addressed scan.
void unchain() {
    // The map mask is left alone: put() stores straight into the planes and does not depend on it.
    writeregister(adapter::SEQUENCER_INDEX, adapter::SEQ_MEMORY_MODE, 0x06);
    writeregister(adapter::CRTC_INDEX, adapter::CRTC_MODE_CONTROL, 0xE3);
    writeregister(adapter::CRTC_INDEX, adapter::CRTC_UNDERLINE_LOCATION, 0x00);
}

// Pixel (x, y) of page p through the planar layout.
void put(int page, int x, int y, std::uint8_t c) {
    // The low two bits of x choose the plane and the rest the byte. Pixel (319, 199) of page 0 is
    // plane 3, offset 199 * 80 + 79 = 15999; page 1 starts at 0x4000.
    adapter::plane(x & 3)[page * 0x4000 + y * 80 + x / 4] = c;
}

std::vector<std::uint32_t> frame(int scale) {
    // Prefilled with a value that the DAC colours never equal, so an output pixel that was skipped
    // shows up in the checks.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(320 * scale) * 200 * scale, 0xDEADBEEF);
    host::convertframe(out.data(), 320 * scale, scale, host::daclookup());
    return out;
}

} // namespace

TEST(Frame, SixBitComponentsStretchToEightBits) {
    // The results match v * 4 + v / 16, which reaches both ends of the range: 63 gives 252 + 3 =
    // 255 and 42 gives 168 + 2 = 170.
    EXPECT_EQ(host::eightbit(0), 0);
    EXPECT_EQ(host::eightbit(63), 255);
    EXPECT_EQ(host::eightbit(42), 170);
    EXPECT_EQ(host::eightbit(21), 85);
    EXPECT_EQ(host::eightbit(1), 4);
}

TEST(Frame, ThePlanarPageShowsThroughTheDac) {
    bios::setmode(0x13);
    unchain();
    put(0, 0, 0, 4); // red
    put(0, 1, 0, 9); // light blue
    put(0, 319, 199, 15);
    const std::vector<std::uint32_t> f = frame(1);
    // Red is in bits 16 to 23 and blue in the lowest byte; entry 4 is (42, 0, 0), hence 0xAA0000.
    EXPECT_EQ(f[0], 0xAA0000u);
    EXPECT_EQ(f[1], 0x5555FFu);
    EXPECT_EQ(f[2], 0x000000u);
    EXPECT_EQ(f[199 * 320 + 319], 0xFFFFFFu);
}

TEST(Frame, EnlargingRepeatsEachPixelInASquare) {
    bios::setmode(0x13);
    unchain();
    put(0, 5, 7, 14);
    const std::vector<std::uint32_t> f = frame(3);
    // Pixel (5, 7) covers columns 15 to 17 and rows 21 to 23 at scale 3. The checks after the loop
    // look just left of and just below that square.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(f[(21 + y) * 960 + 15 + x], 0xFFFF55u);
    EXPECT_EQ(f[21 * 960 + 14], 0u);
    EXPECT_EQ(f[24 * 960 + 15], 0u);
    EXPECT_EQ(f[599 * 960 + 959], 0u) << "every output pixel written";
}

TEST(Frame, TheStartAddressChoosesThePage) {
    bios::setmode(0x13);
    unchain();
    put(1, 10, 10, 2);
    // Only the high byte is written, because the mode set leaves the start address at 0; 0x40
    // makes it 0x4000, the start of page 1.
    adapter::outport(adapter::CRTC_INDEX, adapter::CRTC_START_ADDRESS_HIGH);
    adapter::outport(adapter::CRTC_DATA, 0x40);
    EXPECT_EQ(frame(1)[10 * 320 + 10], 0x00AA00u);
    // One helper returns the DAC index and the other the colour after the lookup.
    EXPECT_EQ(testsupport::shownpixel(10, 10), 2);
    EXPECT_EQ(testsupport::shownrgb(10, 10), 0x00AA00u);
}

TEST(Frame, TextModeIsBlack) {
    bios::setmode(0x13);
    unchain();
    put(0, 0, 0, 15);
    bios::setmode(0x03);
    // Stores a nonzero byte again after the mode change, so black has to come from text mode and
    // not from cleared planes.
    adapter::plane(0)[0] = 15;
    for (std::uint32_t p : frame(2))
        ASSERT_EQ(p, 0u);
}

TEST(Snapshot, ThePngHoldsTheShownPicture) {
    bios::setmode(0x13);
    unchain();
    put(0, 3, 4, 12);
    // Three different components expose swapped channels; stretched to eight bits they become 4, 8
    // and 12.
    bios::setdacregister(200, 1, 2, 3);
    put(0, 300, 190, 200);
    const std::string path = ::testing::TempDir() + "snapshot_test.png";
    std::string error;
    ASSERT_TRUE(host::writesnapshot(path, error)) << error;

    testsupport::RgbImage image;
    ASSERT_TRUE(testsupport::readpng(path, image));
    EXPECT_EQ(image.width, 320u);
    EXPECT_EQ(image.height, 200u);
    auto at = [&](int x, int y) { return image.at(x, y); };
    EXPECT_EQ(at(3, 4), (std::vector<int>{255, 85, 85}));
    EXPECT_EQ(at(300, 190), (std::vector<int>{4, 8, 12}));
    EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 0}));
    std::remove(path.c_str());
}

TEST(Snapshot, AnUnwritablePathIsReported) {
    std::string error;
    EXPECT_FALSE(host::writesnapshot("/nonexistent/dir/x.png", error));
    // The message has to name the path, not merely report a failure.
    EXPECT_NE(error.find("/nonexistent/dir/x.png"), std::string::npos);
}

TEST(Snapshot, AShotStepWritesTheFileWhenItsPollComes) {
    const std::string path = ::testing::TempDir() + "shotstep_test.png";
    // A file left from an earlier run would make the check after the first pump fail.
    std::remove(path.c_str());
    testsupport::HeadlessRun run("wait 1\nshot " + path + "\n");
    // The first pump is used up by "wait 1", so no file may exist yet; the shot is taken on the
    // second.
    host::current().pump();
    EXPECT_EQ(std::fopen(path.c_str(), "rb"), nullptr);
    host::current().pump();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    std::remove(path.c_str());
}

TEST(Frame, ChainedWritesShowAsModeThirteenLaysThemOutAndCountAsChanges) {
    bios::setmode(0x13);
    // Drops the damage of the mode set, which would otherwise hide the single row expected below.
    adapter::takedamage();
    const std::uint64_t before = adapter::changecount();
    adapter::outportw(adapter::SEQUENCER_INDEX, 0x0F << 8 | adapter::SEQ_MAP_MASK);
    // In the chained layout the low two bits of the address choose the plane: 201 & 3 = 1. The
    // neighbours must stay black although the map mask enables all four planes.
    adapter::writememory(0xA000, 120 * 320 + 201, 4); // one byte per pixel, row after row
    EXPECT_GT(adapter::changecount(), before);
    const adapter::damagerecord d = adapter::takedamage();
    EXPECT_FALSE(d.wholeframe);
    EXPECT_EQ(d.firstrow, 120);
    EXPECT_EQ(d.lastrow, 120);
    const std::vector<std::uint32_t> f = frame(1);
    EXPECT_EQ(f[120 * 320 + 201], 0xAA0000u);
    EXPECT_EQ(f[120 * 320 + 200], 0u);
    EXPECT_EQ(f[120 * 320 + 202], 0u);
    EXPECT_EQ(adapter::readmemory(0xA000, 120 * 320 + 201), 4);
}

// The scan reads plane address (Start Address + row x 80 + fetch) shifted by
// the addressing that Underline Location and Mode Control choose; a write
// there shows at that row and fetch and is reported as that row's damage.
TEST(Frame, TheCrtControllersAddressingDecidesWhatIsShown) {
    // The shift is the number of places the scan address moves left before it reaches the planes.
    struct addressingcase {
        const char* name;
        std::uint8_t underline;
        std::uint8_t modecontrol;
        int shift;
    };
    // Bit 6 of Mode Control separates byte (0xE3) from word (0xA3) addressing. The last case shows
    // that the doubleword bit, 0x40 in Underline Location, wins over it.
    const addressingcase cases[] = {
        {"byte", 0x00, 0xE3, 0},
        {"word", 0x00, 0xA3, 1},
        {"doubleword", 0x40, 0xA3, 2},
        {"doubleword over byte", 0x40, 0xE3, 2},
    };
    // Both bytes are nonzero, so a start address that loses its high or low half is noticed.
    constexpr std::uint16_t start = 0x0123;
    constexpr int row = 57;
    constexpr int fetch = 31;
    constexpr int k = 2; // the plane: the third pixel of the fetch
    for (const addressingcase& c : cases) {
        SCOPED_TRACE(c.name);
        bios::setmode(0x13);
        writeregister(adapter::SEQUENCER_INDEX, adapter::SEQ_MEMORY_MODE, 0x06);
        writeregister(adapter::CRTC_INDEX, adapter::CRTC_UNDERLINE_LOCATION, c.underline);
        writeregister(adapter::CRTC_INDEX, adapter::CRTC_MODE_CONTROL, c.modecontrol);
        writeregister(adapter::CRTC_INDEX, adapter::CRTC_START_ADDRESS_HIGH, start >> 8);
        writeregister(adapter::CRTC_INDEX, adapter::CRTC_START_ADDRESS_LOW, start & 0xFF);
        adapter::takedamage();

        // The sum is 291 + 4560 + 31 = 4882, so the write goes to 4882, 9764 or 19528. Even the
        // last fetch of the screen, 16290 * 4 = 65160, stays inside 64 KB, so no address appears
        // twice.
        const auto address = static_cast<std::uint16_t>((start + row * 80 + fetch) << c.shift);
        // Mask 4 lets the write reach plane 2 alone, which is column 31 * 4 + 2 = 126.
        writeregister(adapter::SEQUENCER_INDEX, adapter::SEQ_MAP_MASK, 1 << k);
        adapter::writememory(0xA000, address, 4);
        const adapter::damagerecord d = adapter::takedamage();
        EXPECT_FALSE(d.wholeframe);
        EXPECT_EQ(d.firstrow, row);
        EXPECT_EQ(d.lastrow, row);

        const std::vector<std::uint32_t> f = frame(1);
        const int x = fetch * 4 + k;
        EXPECT_EQ(f[row * 320 + x], 0xAA0000u);
        EXPECT_EQ(testsupport::shownpixel(x, row), 4);
        // Counting over the whole frame also catches the byte showing up at some other place.
        int shown = 0;
        for (std::uint32_t p : f)
            shown += p == 0xAA0000u;
        EXPECT_EQ(shown, 1) << "the byte shows once";
    }
}

// Every output pixel of an area against the pixel the scan shows there, for
// each addressing, with rows that wrap at the end of the planes, at several
// sizes and with areas that start and end inside a fetch.
TEST(Frame, AreasShowWhatTheScanReadsInEveryAddressing) {
    struct addressingmode {
        const char* name;
        std::uint8_t underline;
        std::uint8_t modecontrol;
        std::uint16_t start;
    };
    // The wrapping starts run out inside a row. Byte start 0xFFE3 leaves 29 fetches, so fetch 29
    // of row 0 wraps; 0xF000 leaves 4096 = 51 * 80 + 16. Word start 0x7FD0 wraps at fetch 48 and
    // doubleword 0x3FEB at fetch 21, as shifting halves or quarters the distance to the end.
    const addressingmode addressings[] = {
        {"byte", 0x00, 0xE3, 0x0000},
        {"byte, wrapping in row 0", 0x00, 0xE3, 0xFFE3},
        {"byte, wrapping in row 51", 0x00, 0xE3, 0xF000},
        {"word", 0x00, 0xA3, 0x0101},
        {"word, wrapping", 0x00, 0xA3, 0x7FD0},
        {"doubleword", 0x40, 0xA3, 0x0000},
        {"doubleword, wrapping", 0x40, 0xA3, 0x3FEB},
    };
    // Apart from the full screen, these begin or end within a fetch: pixels 5 to 11 widen to 4 to
    // 11, and 33 to 282 widen to 32 to 283.
    const host::screenarea areas[] = {
        {0, 0, 320, 200}, {5, 3, 7, 4}, {317, 197, 3, 3}, {1, 10, 318, 2}, {33, 0, 250, 1},
    };
    host::pixellookup colours;
    // A fixed seed gives the same colours and plane bytes on each run, so a failure can be
    // repeated. Unsigned arithmetic wraps, which the generator relies on.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (std::uint32_t& c : colours)
        c = next(); // all four bytes differ from entry to entry
    for (const addressingmode& m : addressings) {
        bios::setmode(0x13);
        writeregister(adapter::SEQUENCER_INDEX, adapter::SEQ_MEMORY_MODE, 0x06);
        writeregister(adapter::CRTC_INDEX, adapter::CRTC_UNDERLINE_LOCATION, m.underline);
        writeregister(adapter::CRTC_INDEX, adapter::CRTC_MODE_CONTROL, m.modecontrol);
        writeregister(adapter::CRTC_INDEX, adapter::CRTC_START_ADDRESS_HIGH, m.start >> 8);
        writeregister(adapter::CRTC_INDEX, adapter::CRTC_START_ADDRESS_LOW, m.start & 0xFF);
        // Bytes are taken from the top of the generator's value, since its low bits repeat after
        // short periods.
        for (int k = 0; k < 4; ++k)
            for (std::uint32_t a = 0; a < adapter::PLANE_SIZE; ++a)
                adapter::plane(k)[a] = static_cast<std::uint8_t>(next() >> 24);
        // Read once per addressing, because what the scan shows does not depend on scale, pitch or
        // area.
        std::vector<std::uint8_t> shown(320 * 200);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                shown[y * 320 + x] = testsupport::shownpixel(x, y);
        for (const host::screenarea& area : areas) {
            for (int scale : {1, 2, 3}) {
                for (int padding : {0, 3}) {
                    SCOPED_TRACE(::testing::Message()
                                 << m.name << ", area at " << area.x << "," << area.y << " "
                                 << area.width << "x" << area.height << ", scale " << scale
                                 << ", padding " << padding);
                    // Pitch counts pixels, not bytes. With padding 3 a row is wider than the
                    // picture, and those extra columns must keep the filler.
                    const int pitch = 320 * scale + padding;
                    std::vector<std::uint32_t> out(static_cast<std::size_t>(pitch) * 200 * scale,
                                                   0xDEADBEEF);
                    host::convertarea(out.data(), pitch, scale, colours, area);
                    // The left edge rounds down and the right edge up to whole fetches: for x = 5
                    // and width 7, 5 / 4 * 4 = 4 and 15 / 4 * 4 = 12.
                    const int left = area.x / 4 * 4;
                    const int right = (area.x + area.width + 3) / 4 * 4;
                    for (int y = 0; y < 200 * scale; ++y) {
                        for (int x = 0; x < pitch; ++x) {
                            // Integer division maps an output pixel back to its source pixel: at
                            // scale 3, columns 15 to 17 all give 5.
                            const int sx = x / scale;
                            const int sy = y / scale;
                            const bool inside = sy >= area.y && sy < area.y + area.height &&
                                                sx >= left && sx < right && sx < 320;
                            const std::uint32_t want =
                                inside ? colours[shown[sy * 320 + sx]] : 0xDEADBEEF;
                            ASSERT_EQ(out[static_cast<std::size_t>(y) * pitch + x], want)
                                << "at " << x << ", " << y;
                        }
                    }
                }
            }
        }
    }
}
