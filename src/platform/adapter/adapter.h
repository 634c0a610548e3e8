// The display adapter: four 64 KB planes behind one 64 KB memory window,
// the register groups the display code programs, and the 256-entry DAC.
//
// The display code reaches it the way a program reaches real hardware:
// index/data writes to the register ports, and byte reads and writes in the
// memory window at segment A000h. Hosts and tests may look at the planes,
// the DAC and the start address directly.
#pragma once

#include <cstdint>

namespace adapter {

// Ports.
inline constexpr std::uint16_t SEQUENCER_INDEX = 0x3C4;
inline constexpr std::uint16_t SEQUENCER_DATA = 0x3C5;
inline constexpr std::uint16_t GRAPHICS_INDEX = 0x3CE;
inline constexpr std::uint16_t GRAPHICS_DATA = 0x3CF;
inline constexpr std::uint16_t CRTC_INDEX = 0x3D4;
inline constexpr std::uint16_t CRTC_DATA = 0x3D5;
inline constexpr std::uint16_t INPUT_STATUS_1 = 0x3DA;

// Sequencer register indices.
inline constexpr std::uint8_t SEQ_MAP_MASK = 0x02; // bit k: writes reach plane k
inline constexpr std::uint8_t SEQ_MEMORY_MODE =
    0x04; // 06h: chain-4 off, odd/even off, extended memory

// Graphics Controller register indices.
inline constexpr std::uint8_t GC_DATA_ROTATE = 0x03;     // 00h: no rotation, no logical operation
inline constexpr std::uint8_t GC_READ_MAP_SELECT = 0x04; // plane that a memory read returns
inline constexpr std::uint8_t GC_MODE = 0x05; // bits 0-1 write mode, bit 6 256-colour shift

// CRT Controller register indices.
inline constexpr std::uint8_t CRTC_START_ADDRESS_HIGH =
    0x0C; // display start, high byte of the byte address
inline constexpr std::uint8_t CRTC_START_ADDRESS_LOW = 0x0D;
inline constexpr std::uint8_t CRTC_UNDERLINE_LOCATION = 0x14; // 00h: doubleword addressing off
inline constexpr std::uint8_t CRTC_MODE_CONTROL = 0x17;       // E3h: byte addressing

// Input Status 1 bits.
inline constexpr std::uint8_t STATUS_VERTICAL_RETRACE = 0x08;

inline constexpr std::uint16_t VIDEO_SEGMENT = 0xA000;
inline constexpr std::uint32_t PLANE_SIZE = 0x10000;

// Register access, as the hardware takes it.
void outport(std::uint16_t port, std::uint8_t value);
// A 16-bit write to an index port: the low byte is the index, the high byte the data.
void outportw(std::uint16_t port, std::uint16_t value);
std::uint8_t inport(std::uint16_t port);

// The memory window. A read loads the four latches from the addressed byte of
// every plane and returns the plane chosen by Read Map Select. A write in write
// mode 0 stores the value into the planes enabled by the Map Mask; in write
// mode 1 it stores the latches into those planes and ignores the value.
std::uint8_t readmemory(std::uint16_t segment, std::uint16_t offset);
void writememory(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);

// Direct views for hosts and tests.
std::uint8_t* plane(int k); // 65,536 bytes of plane k (0-3)
std::uint8_t planebyte(int k, std::uint32_t address);
std::uint8_t pixel(int page, int x, int y); // pixel (x, y) of a page as the planar layout places it
std::uint8_t register_value(std::uint16_t indexport, std::uint8_t index);
std::uint16_t startaddress(); // byte address where the display starts
bool graphicsmode();          // true while mode 13h (unchained or not) is set
bool unchained();             // chain-4 off: four-plane layout in force

// For tests: told of every write to the memory window, with the byte address
// and the Map Mask in force; nullptr stops it.
using WriteWatcher = void (*)(std::uint32_t address, std::uint8_t mapmask);
void watchwrites(WriteWatcher watcher);

// The DAC: 256 entries of red, green, blue, 6 bits each.
struct DacEntry {
    std::uint8_t red, green, blue;
};
void setdac(int index, std::uint8_t red, std::uint8_t green,
            std::uint8_t blue); // keeps the low 6 bits
DacEntry dac(int index);
const DacEntry* dactable();

// Everything that changes what the display shows (memory of the shown
// 16,000 bytes, the DAC, the start address, the mode) raises this count;
// a write that stores what is already there changes nothing.
// Hosts compare it to decide whether a new frame is needed.
std::uint64_t changecount();

// Screen rows (0-199) of the shown page written since the last call, and
// whether the DAC, start address or mode changed (then the whole frame is new).
struct Damage {
    int firstrow; // > lastrow when no row was written
    int lastrow;
    bool wholeframe;
};
Damage takedamage();

} // namespace adapter
