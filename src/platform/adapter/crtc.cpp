/*
 * Turns screen positions into plane addresses and back, using the CRT Controller registers kept in
 * the adapter state. The scan functions read those registers afresh on each call, so a write
 * through writecrtc takes effect at once. Such a write also marks the whole frame as changed if
 * the stored value differs.
 */
#include "platform/adapter/crtc.h"

#include "platform/adapter/state.h"

namespace adapter {

std::uint16_t startaddress() {
    return detail::state().crtc.startaddress();
}

// In doubleword mode with start address 0, row 2 has counter 2 x 80 = 160, giving address 640 and
// step 4. The cast wraps addresses at 64 K.
scanposition scanline(int row) {
    const detail::crtcregisters& r = detail::state().crtc;
    const int shift = r.addressshift();
    const std::uint32_t counter = r.startaddress() + static_cast<std::uint32_t>(row) * ROW_FETCHES;
    return scanposition{static_cast<std::uint16_t>(counter << shift),
                        static_cast<std::uint16_t>(1u << shift)};
}

// Four pixels share one address, one per plane: x = 5 is fetch 1, plane 1. The mask wraps a row
// that runs past the plane's end.
std::uint8_t shownpixel(int x, int y) {
    const scanposition s = scanline(y);
    const std::uint32_t address = s.address + static_cast<std::uint32_t>(x / 4) * s.step;
    return planebyte(x & 3, address & PLANE_ADDRESS_MASK);
}

bool scannedat(std::uint16_t address, int& row, int& fetch) {
    return detail::state().crtc.scannedat(address, row, fetch);
}

} // namespace adapter

namespace adapter::detail {

void writecrtc(std::uint8_t index, std::uint8_t value) {
    crtcregisters& r = state().crtc;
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
    // Masked before the comparison, so a write differing only in bits that are not kept counts as
    // no change.
    const auto stored = static_cast<std::uint8_t>(value & bits);
    if (*target == stored) return;
    *target = stored;
    touchwhole(); // each of these moves the picture
}

// Gives back the masked value as stored; registers not handled here read as 0.
std::uint8_t readcrtc(std::uint8_t index) {
    const crtcregisters& r = state().crtc;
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
