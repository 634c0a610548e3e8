// Register and memory access shared by the display code: the few adapter
// operations every primitive is made of, all aimed at the draw target.
#pragma once

#include "display/video.h"
#include "platform/adapter/adapter.h"

#include <cassert>
#include <cstdint>

namespace vga {

// Register index of the group at indexport set to value, in one 16-bit write.
inline void writeregister(std::uint16_t indexport, std::uint8_t index, std::uint8_t value) {
    adapter::outportw(indexport, static_cast<std::uint16_t>(value << 8 | index));
}

// Sequencer Map Mask: bit k lets writes reach plane k.
inline void setmapmask(std::uint8_t mask) {
    writeregister(adapter::SEQUENCER_INDEX, adapter::SEQ_MAP_MASK, mask);
}

// Graphics Controller Read Map Select: the plane a read returns.
inline void setreadmap(int plane) {
    writeregister(adapter::GRAPHICS_INDEX, adapter::GC_READ_MAP_SELECT,
                  static_cast<std::uint8_t>(plane & 3));
}

// Graphics Controller Mode: write mode in bits 0-1, 256-colour shift in bit 6.
inline void setgraphicsmode(std::uint8_t mode) {
    writeregister(adapter::GRAPHICS_INDEX, adapter::GC_MODE, mode);
}

inline std::uint8_t planebit(int x) {
    return static_cast<std::uint8_t>(1 << (x & 3));
}

inline bool onscreen(int x, int y) {
    return x >= 0 && x < SCREEN_WIDTH && y >= 0 && y < SCREEN_HEIGHT;
}

// Byte address of pixel (x, y) within a page.
inline int pixeladdress(int x, int y) {
    assert(onscreen(x, y));
    return y * ROW_BYTES + (x >> 2);
}

inline std::uint8_t readbyte(int address) {
    return adapter::readmemory(display.drawtarget, static_cast<std::uint16_t>(address));
}

inline void writebyte(int address, std::uint8_t value) {
    adapter::writememory(display.drawtarget, static_cast<std::uint16_t>(address), value);
}

// Read-modify-write of one byte address with the read plane and the Map Mask
// already set to the same single plane.
inline void xorbyte(int address, std::uint8_t colour) {
    writebyte(address, static_cast<std::uint8_t>(readbyte(address) ^ colour));
}

// One pixel in the current plot mode: copied, or XORed into its plane.
inline void plotpixelmode(int x, int y, int colour) {
    const std::uint8_t value = static_cast<std::uint8_t>(colour);
    setmapmask(planebit(x));
    if (display.plotmode == PLOT_XOR) {
        setreadmap(x & 3);
        xorbyte(pixeladdress(x, y), value);
    } else {
        writebyte(pixeladdress(x, y), value);
    }
}

} // namespace vga
