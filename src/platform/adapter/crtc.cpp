#include "platform/adapter/crtc.h"

#include "platform/adapter/state.h"

namespace adapter {

namespace {

constexpr std::uint32_t SHOWN_FETCHES = static_cast<std::uint32_t>(ROW_FETCHES) * SCREEN_HEIGHT;
constexpr std::uint32_t COUNTER_RANGE = 0x10000;

// Plane address = counter << addressshift(): 0 byte, 1 word, 2 doubleword.
int addressshift() {
    const detail::Crtc& r = detail::state().crtc;
    if (r.underlinelocation & UNDERLINE_DOUBLEWORD) return 2;
    if (r.modecontrol & MODECONTROL_BYTE) return 0;
    return 1;
}

} // namespace

std::uint16_t startaddress() {
    const detail::Crtc& r = detail::state().crtc;
    return static_cast<std::uint16_t>((r.startaddresshigh << 8) | r.startaddresslow);
}

Scanline scanline(int row) {
    const int shift = addressshift();
    const std::uint32_t counter = startaddress() + static_cast<std::uint32_t>(row) * ROW_FETCHES;
    return Scanline{static_cast<std::uint16_t>(counter << shift),
                    static_cast<std::uint16_t>(1u << shift)};
}

std::uint8_t shownpixel(int x, int y) {
    const Scanline s = scanline(y);
    const std::uint32_t address = s.address + static_cast<std::uint32_t>(x / 4) * s.step;
    return planebyte(x & 3, address & PLANE_ADDRESS_MASK);
}

bool scannedat(std::uint16_t address, int& row, int& fetch) {
    const int shift = addressshift();
    const std::uint32_t step = 1u << shift;
    if (address % step != 0) return false;
    // The counters that reach this address, 64 K / step apart.
    for (std::uint32_t counter = address >> shift; counter < COUNTER_RANGE;
         counter += PLANE_SIZE >> shift) {
        const std::uint32_t offset = (counter - startaddress()) % COUNTER_RANGE;
        if (offset < SHOWN_FETCHES) {
            row = static_cast<int>(offset / ROW_FETCHES);
            fetch = static_cast<int>(offset % ROW_FETCHES);
            return true;
        }
    }
    return false;
}

} // namespace adapter

namespace adapter::detail {

void writecrtc(std::uint8_t index, std::uint8_t value) {
    Crtc& r = state().crtc;
    std::uint8_t* target = nullptr;
    std::uint8_t bits = 0xFF;
    switch (index) {
    case CRTC_START_ADDRESS_HIGH:
        target = &r.startaddresshigh;
        break;
    case CRTC_START_ADDRESS_LOW:
        target = &r.startaddresslow;
        break;
    case CRTC_UNDERLINE_LOCATION:
        target = &r.underlinelocation;
        bits = UNDERLINE_BITS;
        break;
    case CRTC_MODE_CONTROL:
        target = &r.modecontrol;
        bits = MODECONTROL_BITS;
        break;
    default:
        return;
    }
    const auto stored = static_cast<std::uint8_t>(value & bits);
    if (*target == stored) return;
    *target = stored;
    touchwhole(); // each of these moves the picture
}

std::uint8_t readcrtc(std::uint8_t index) {
    const Crtc& r = state().crtc;
    switch (index) {
    case CRTC_START_ADDRESS_HIGH:
        return r.startaddresshigh;
    case CRTC_START_ADDRESS_LOW:
        return r.startaddresslow;
    case CRTC_UNDERLINE_LOCATION:
        return r.underlinelocation;
    case CRTC_MODE_CONTROL:
        return r.modecontrol;
    default:
        return 0;
    }
}

} // namespace adapter::detail
