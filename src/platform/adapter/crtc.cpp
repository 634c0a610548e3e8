#include "platform/adapter/registers.h"
#include "platform/adapter/state.h"

namespace adapter::detail {

void writecrtc(std::uint8_t index, std::uint8_t value) {
    Crtc& r = state().crtc;
    switch (index) {
    case CRTC_START_ADDRESS_HIGH:
        if (r.startaddresshigh != value) touchwhole();
        r.startaddresshigh = value;
        break;
    case CRTC_START_ADDRESS_LOW:
        if (r.startaddresslow != value) touchwhole();
        r.startaddresslow = value;
        break;
    case CRTC_UNDERLINE_LOCATION:
        r.underlinelocation = value;
        break;
    case CRTC_MODE_CONTROL:
        r.modecontrol = value;
        break;
    default:
        break;
    }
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

// Bit 3, vertical retrace, alternates from one read to the next, so a wait
// for "clear, then set" ends after a few reads.
std::uint8_t readinputstatus1() {
    State& s = state();
    ++s.statusreads;
    return (s.statusreads & 1) ? STATUS_VERTICAL_RETRACE : 0;
}

} // namespace adapter::detail

namespace adapter {

std::uint16_t startaddress() {
    const detail::Crtc& r = detail::state().crtc;
    return static_cast<std::uint16_t>((r.startaddresshigh << 8) | r.startaddresslow);
}

} // namespace adapter
