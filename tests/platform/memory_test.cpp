/*
 * Drives the emulated VGA through its ports and memory segments and checks which planes, pixels
 * and damage records result. The tests first call unchain(), then choose planes or a write mode
 * through index and data ports, then write bytes. Registers keep their values between calls, so a
 * later write depends on the last mask and mode set. takedamage() hands over what has changed and
 * starts afresh, which is why it is also called just to discard the effects of the setup.
 */
#include "platform/adapter/adapter.h"

#include <gtest/gtest.h>

using namespace adapter;

namespace {

void writeregister(std::uint16_t indexport, std::uint8_t index, std::uint8_t value) {
    outport(indexport, index);
    outport(static_cast<std::uint16_t>(indexport + 1), value);
}

// The writes that give four planes per byte address, read by a byte-addressed scan.
void unchain() {
    writeregister(SEQUENCER_INDEX, SEQ_MEMORY_MODE, 0x06);
    writeregister(CRTC_INDEX, CRTC_MODE_CONTROL, 0xE3);
    writeregister(CRTC_INDEX, CRTC_UNDERLINE_LOCATION, 0x00);
}

// Bit k of the mask lets writes through to plane k: 0x05 reaches planes 0 and 2.
void mapmask(std::uint8_t mask) {
    outport(SEQUENCER_INDEX, SEQ_MAP_MASK);
    outport(SEQUENCER_DATA, mask);
}

void writemode(std::uint8_t mode) {
    outport(GRAPHICS_INDEX, GC_MODE);
    outport(GRAPHICS_DATA, static_cast<std::uint8_t>(0x40 | mode));
}

} // namespace

TEST(Memory, WriteModeZeroReachesOnlyTheMaskedPlanes) {
    unchain();
    mapmask(0x05);
    writememory(0xA000, 100, 0x2A);
    EXPECT_EQ(planebyte(0, 100), 0x2A);
    EXPECT_EQ(planebyte(1, 100), 0);
    EXPECT_EQ(planebyte(2, 100), 0x2A);
    EXPECT_EQ(planebyte(3, 100), 0);
}

TEST(Memory, ReadReturnsTheSelectedPlaneAndWriteModeOneStoresTheLatches) {
    unchain();
    for (int k = 0; k < 4; ++k)
        plane(k)[0x8000 + 7] = static_cast<std::uint8_t>(10 + k);
    outport(GRAPHICS_INDEX, GC_READ_MAP_SELECT);
    outport(GRAPHICS_DATA, 2);
    // Besides returning plane 2's byte, 10 + 2, this read fills the latches of all four planes for
    // the write below.
    EXPECT_EQ(readmemory(0xA800, 7), 12);
    writemode(1);
    mapmask(0x0F);
    // Write mode 1 stores the latches, so the value 0xEE is ignored.
    writememory(0xA000, 3, 0xEE);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(planebyte(k, 3), 10 + k);
}

TEST(Memory, PagesAreSegmentsFourHundredHexApart) {
    unchain();
    mapmask(0x08);
    writememory(0xAC00, 80 + 2, 9);
    // Segment 0xAC00 is page 3. Offset 82 is row 1, byte 2, which covers columns 8 to 11, and mask
    // 0x08 picks the last of them.
    EXPECT_EQ(pixel(3, 11, 1), 9);
}

TEST(Memory, WritesToTheShownRowsAreReportedAsDamage) {
    unchain();
    takedamage();
    mapmask(0x01);
    writememory(0xA000, 80 * 7 + 1, 1);
    writememory(0xA400, 80 * 9, 1); // page 1 is not shown
    const damagerecord d = takedamage();
    EXPECT_EQ(d.firstrow, 7);
    EXPECT_EQ(d.lastrow, 7);
}

TEST(Memory, RewritingWhatIsThereIsNoChange) {
    unchain();
    mapmask(0x0F);
    writememory(0xA000, 80 * 5, 3);
    outport(CRTC_INDEX, CRTC_START_ADDRESS_HIGH);
    outport(CRTC_DATA, 0x00);
    setdac(9, 1, 2, 3);
    takedamage();
    const std::uint64_t before = changecount();

    unchain();
    // unchain() leaves the map mask alone, so this still writes to all four planes.
    writememory(0xA000, 80 * 5, 3);
    outport(CRTC_INDEX, CRTC_START_ADDRESS_HIGH);
    outport(CRTC_DATA, 0x00);
    setdac(9, 1, 2, 3);
    setdac(9, 65, 66, 67); // the same low six bits
    const damagerecord d = takedamage();
    EXPECT_EQ(changecount(), before);
    EXPECT_FALSE(d.wholeframe);
    // A first row beyond the last one means that no rows were damaged.
    EXPECT_GT(d.firstrow, d.lastrow);
}
