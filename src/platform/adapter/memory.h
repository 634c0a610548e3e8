// Video memory: four planes of 64 KB behind one 64 KB window at segment
// A000h, and the four latches.
//
// A read loads the latches from the addressed byte of every plane and returns
// the plane chosen by Read Map Select. A write in write mode 0 stores the
// value into the planes enabled by the Map Mask; in write mode 1 it stores
// the latches into those planes and ignores the value. With chain-4 on, the
// address's low two bits pick the one plane a read or write reaches (still
// gated by the Map Mask), at that address with those bits cleared.
#pragma once

#include <cstdint>

namespace adapter {

inline constexpr std::uint16_t VIDEO_SEGMENT = 0xA000;
inline constexpr std::uint32_t PLANE_SIZE = 0x10000;
inline constexpr std::uint32_t PLANE_ADDRESS_MASK = PLANE_SIZE - 1;
inline constexpr std::uint32_t CHAIN4_PLANE = 0x03; // address bits that pick the plane
// One display page of the unchained 256-colour mode: 16 KB of plane
// addresses, four to a plane, from page x PAGE_BYTES.
inline constexpr int PAGE_BYTES = 0x4000;

std::uint8_t readmemory(std::uint16_t segment, std::uint16_t offset);
void writememory(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);

// Direct views for hosts and tests.
std::uint8_t* plane(int k); // 65,536 bytes of plane k (0-3)
std::uint8_t planebyte(int k, std::uint32_t address);
std::uint8_t pixel(int page, int x, int y); // pixel (x, y) of a page as the planar layout places it

// For tests: told of every write to the memory window, with the byte address
// and the Map Mask in force; nullptr stops it.
using writewatcherfn = void (*)(std::uint32_t address, std::uint8_t mapmask);
void watchwrites(writewatcherfn watcher);

} // namespace adapter
