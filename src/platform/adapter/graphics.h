// Graphics Controller (ports 3CEh/3CFh): what a CPU read returns and what a
// CPU write stores.
#pragma once

#include <cstdint>

namespace adapter {

inline constexpr std::uint8_t GC_DATA_ROTATE = 0x03;
inline constexpr std::uint8_t GC_READ_MAP_SELECT = 0x04;
inline constexpr std::uint8_t GC_MODE = 0x05;

// Data Rotate. Kept as written; the display code leaves it at 00h (no
// rotation, no logical operation), so writes here store the value unchanged.
inline constexpr std::uint8_t ROTATE_COUNT = 0x07;
inline constexpr std::uint8_t ROTATE_FUNCTION = 0x18; // 00h copy, 08h AND, 10h OR, 18h XOR
inline constexpr std::uint8_t DATA_ROTATE_BITS = ROTATE_COUNT | ROTATE_FUNCTION;

// Read Map Select: the plane a read returns.
inline constexpr std::uint8_t READ_MAP_PLANE = 0x03;

// Mode.
inline constexpr std::uint8_t GCMODE_WRITE_MODE = 0x03;   // field: 0 the CPU byte, 1 the latches
inline constexpr std::uint8_t GCMODE_READ_COMPARE = 0x08; // read mode 1 (colour compare)
inline constexpr std::uint8_t GCMODE_ODD_EVEN = 0x10;     // text-mode odd/even addressing
inline constexpr std::uint8_t GCMODE_SHIFT_INTERLEAVE = 0x20;
inline constexpr std::uint8_t GCMODE_SHIFT_256 = 0x40; // four planes shifted out as 256 colours
inline constexpr std::uint8_t GCMODE_BITS = GCMODE_WRITE_MODE | GCMODE_READ_COMPARE |
                                            GCMODE_ODD_EVEN | GCMODE_SHIFT_INTERLEAVE |
                                            GCMODE_SHIFT_256;
inline constexpr std::uint8_t WRITE_MODE_0 = 0x00;
inline constexpr std::uint8_t WRITE_MODE_1 = 0x01;

namespace detail {

struct graphicsregisters {
    std::uint8_t index = 0;
    std::uint8_t datarotate = 0;
    std::uint8_t readmapselect = 0;
    std::uint8_t mode = GCMODE_SHIFT_256;

    bool latchwrites() const { return (mode & GCMODE_WRITE_MODE) == WRITE_MODE_1; } // write mode 1

    void write(std::uint8_t selected, std::uint8_t value) {
        switch (selected) {
        case GC_DATA_ROTATE:
            datarotate = value & DATA_ROTATE_BITS;
            break;
        case GC_READ_MAP_SELECT:
            readmapselect = value & READ_MAP_PLANE;
            break;
        case GC_MODE:
            mode = value & GCMODE_BITS;
            break;
        default:
            break;
        }
    }

    std::uint8_t read(std::uint8_t selected) const {
        switch (selected) {
        case GC_DATA_ROTATE:
            return datarotate;
        case GC_READ_MAP_SELECT:
            return readmapselect;
        case GC_MODE:
            return mode;
        default:
            return 0;
        }
    }
};

} // namespace detail

} // namespace adapter
