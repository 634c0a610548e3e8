// CRT Controller (ports 3D4h/3D5h): where the picture starts and how the
// scan's address counter becomes plane addresses.
//
// The scan runs SCREEN_HEIGHT rows of ROW_FETCHES fetches. Row r starts with
// the counter at Start Address + r x ROW_FETCHES; each fetch advances it by
// one and reads the same plane address in all four planes, four neighbouring
// pixels (planes 0 to 3, left to right). The plane address is the counter in
// byte mode, the counter x 2 in word mode and x 4 in doubleword mode (the
// layout that chain-4 writes fill).
#pragma once

#include "base/screensize.h"

#include <cstdint>

namespace adapter {

// What the CRT Controller's timing scans in the 256-colour mode: the screen.
using ::SCREEN_HEIGHT;
using ::SCREEN_WIDTH;
inline constexpr int ROW_FETCHES = SCREEN_WIDTH / 4; // counter steps per row (Offset 28h x 2)

inline constexpr std::uint8_t CRTC_START_ADDRESS_HIGH = 0x0C;
inline constexpr std::uint8_t CRTC_START_ADDRESS_LOW = 0x0D;
inline constexpr std::uint8_t CRTC_UNDERLINE_LOCATION = 0x14;
inline constexpr std::uint8_t CRTC_MODE_CONTROL = 0x17;

// Underline Location.
inline constexpr std::uint8_t UNDERLINE_ROW = 0x1F; // scan line of the text underline
inline constexpr std::uint8_t UNDERLINE_COUNT_BY_4 = 0x20;
inline constexpr std::uint8_t UNDERLINE_DOUBLEWORD = 0x40; // doubleword addressing
inline constexpr std::uint8_t UNDERLINE_BITS =
    UNDERLINE_ROW | UNDERLINE_COUNT_BY_4 | UNDERLINE_DOUBLEWORD;

// Mode Control.
inline constexpr std::uint8_t MODECONTROL_COMPATIBILITY = 0x01; // CGA row-scan addressing
inline constexpr std::uint8_t MODECONTROL_ROW_SCAN = 0x02;      // Hercules row-scan addressing
inline constexpr std::uint8_t MODECONTROL_RETRACE_CLOCK = 0x04;
inline constexpr std::uint8_t MODECONTROL_COUNT_BY_2 = 0x08;
inline constexpr std::uint8_t MODECONTROL_ADDRESS_WRAP = 0x20;
inline constexpr std::uint8_t MODECONTROL_BYTE = 0x40; // byte addressing (else word)
inline constexpr std::uint8_t MODECONTROL_SYNC_ENABLE = 0x80;
inline constexpr std::uint8_t MODECONTROL_BITS =
    MODECONTROL_COMPATIBILITY | MODECONTROL_ROW_SCAN | MODECONTROL_RETRACE_CLOCK |
    MODECONTROL_COUNT_BY_2 | MODECONTROL_ADDRESS_WRAP | MODECONTROL_BYTE | MODECONTROL_SYNC_ENABLE;

// The counter where the picture starts.
std::uint16_t startaddress();

// Fetch i of a row reads plane address (address + i x step) mod 64 K.
struct scanposition {
    std::uint16_t address;
    std::uint16_t step;
};
scanposition scanline(int row);

// The pixel value the scan shows at screen pixel (x, y).
std::uint8_t shownpixel(int x, int y);

// Where the scan shows plane address `address`: its screen row and fetch, or
// false when no fetch of the picture reads it.
bool scannedat(std::uint16_t address, int& row, int& fetch);

namespace detail {

struct crtcregisters {
    std::uint8_t index = 0;
    std::uint8_t startaddresshigh = 0;
    std::uint8_t startaddresslow = 0;
    std::uint8_t underlinelocation = UNDERLINE_DOUBLEWORD;
    std::uint8_t modecontrol = MODECONTROL_SYNC_ENABLE | MODECONTROL_ADDRESS_WRAP |
                               MODECONTROL_ROW_SCAN | MODECONTROL_COMPATIBILITY;

    std::uint16_t startaddress() const {
        return static_cast<std::uint16_t>((startaddresshigh << 8) | startaddresslow);
    }

    // Plane address = counter << addressshift(): 0 byte, 1 word, 2 doubleword.
    int addressshift() const {
        if (underlinelocation & UNDERLINE_DOUBLEWORD) return 2;
        if (modecontrol & MODECONTROL_BYTE) return 0;
        return 1;
    }

    // See adapter::scannedat.
    bool scannedat(std::uint16_t address, int& row, int& fetch) const {
        constexpr std::uint32_t SHOWN_FETCHES =
            static_cast<std::uint32_t>(ROW_FETCHES) * SCREEN_HEIGHT;
        constexpr std::uint32_t COUNTER_RANGE = 0x10000;
        const int shift = addressshift();
        if (address & ((1u << shift) - 1)) return false;
        // The counters that reach this address, 64 K / step apart.
        const std::uint16_t start = startaddress();
        for (std::uint32_t counter = address >> shift; counter < COUNTER_RANGE;
             counter += COUNTER_RANGE >> shift) {
            const std::uint32_t offset = (counter - start) % COUNTER_RANGE;
            if (offset < SHOWN_FETCHES) {
                row = static_cast<int>(offset / ROW_FETCHES);
                fetch = static_cast<int>(offset % ROW_FETCHES);
                return true;
            }
        }
        return false;
    }
};

void writecrtc(std::uint8_t index, std::uint8_t value);
std::uint8_t readcrtc(std::uint8_t index);

} // namespace detail

} // namespace adapter
