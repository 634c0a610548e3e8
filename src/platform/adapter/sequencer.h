// Sequencer (ports 3C4h/3C5h): which planes CPU writes reach, and how CPU
// addresses map onto the planes.
#pragma once

#include <cstdint>

namespace adapter {

inline constexpr std::uint8_t SEQ_MAP_MASK = 0x02;
inline constexpr std::uint8_t SEQ_MEMORY_MODE = 0x04;

// Map Mask: bit k lets writes reach plane k.
inline constexpr std::uint8_t MAP_MASK_ALL_PLANES = 0x0F;

// Memory Mode.
inline constexpr std::uint8_t MEMORY_EXTENDED = 0x02;     // all 256 KB addressable
inline constexpr std::uint8_t MEMORY_ODD_EVEN_OFF = 0x04; // address bit 0 does not pick the plane
inline constexpr std::uint8_t MEMORY_CHAIN4 = 0x08;       // address bits 0-1 pick the plane
inline constexpr std::uint8_t MEMORY_MODE_BITS =
    MEMORY_EXTENDED | MEMORY_ODD_EVEN_OFF | MEMORY_CHAIN4;

// Chain-4 off: every byte address holds one byte in each of the four planes.
bool unchained();

namespace detail {

struct sequencerregisters {
    std::uint8_t index = 0;
    std::uint8_t mapmask = MAP_MASK_ALL_PLANES;
    std::uint8_t memorymode = MEMORY_MODE_BITS;

    bool unchained() const { return (memorymode & MEMORY_CHAIN4) == 0; }

    void write(std::uint8_t selected, std::uint8_t value) {
        switch (selected) {
        case SEQ_MAP_MASK:
            mapmask = value & MAP_MASK_ALL_PLANES;
            break;
        case SEQ_MEMORY_MODE:
            memorymode = value & MEMORY_MODE_BITS;
            break;
        default:
            break;
        }
    }

    std::uint8_t read(std::uint8_t selected) const {
        switch (selected) {
        case SEQ_MAP_MASK:
            return mapmask;
        case SEQ_MEMORY_MODE:
            return memorymode;
        default:
            return 0;
        }
    }
};

} // namespace detail

} // namespace adapter
