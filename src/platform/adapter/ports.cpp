// Port decoding: each index/data pair selects a register of one group.
#include "platform/adapter/ports.h"

#include "platform/adapter/state.h"

namespace adapter {

void outport(std::uint16_t port, std::uint8_t value) {
    detail::adapterstate& s = detail::state();
    switch (port) {
    case SEQUENCER_INDEX:
        // Kept unmasked and until the next index write, so repeated data writes go to the same
        // register.
        s.sequencer.index = value;
        break;
    case SEQUENCER_DATA:
        s.sequencer.write(s.sequencer.index, value);
        break;
    case GRAPHICS_INDEX:
        s.graphics.index = value;
        break;
    case GRAPHICS_DATA:
        s.graphics.write(s.graphics.index, value);
        break;
    case CRTC_INDEX:
        s.crtc.index = value;
        break;
    case CRTC_DATA:
        detail::writecrtc(s.crtc.index, value);
        break;
    // Writes to any other port, Input Status 1 included, have no effect.
    default:
        break;
    }
}

void outportw(std::uint16_t port, std::uint16_t value) {
    // The index must go first, because the data write uses the index just stored: 0F02h to port
    // 3C4h selects register 02h, then writes 0Fh to it.
    outport(port, static_cast<std::uint8_t>(value & 0xFF));
    outport(static_cast<std::uint16_t>(port + 1), static_cast<std::uint8_t>(value >> 8));
}

std::uint8_t inport(std::uint16_t port) {
    detail::adapterstate& s = detail::state();
    switch (port) {
    case SEQUENCER_INDEX:
        return s.sequencer.index;
    case SEQUENCER_DATA:
        return s.sequencer.read(s.sequencer.index);
    case GRAPHICS_INDEX:
        return s.graphics.index;
    case GRAPHICS_DATA:
        return s.graphics.read(s.graphics.index);
    case CRTC_INDEX:
        return s.crtc.index;
    case CRTC_DATA:
        return detail::readcrtc(s.crtc.index);
    // This read has a side effect: it advances the count that makes the retrace bit alternate.
    case INPUT_STATUS_1:
        return detail::readinputstatus1();
    default:
        // An undecoded port reads FFh, whereas an unknown index in the sequencer or graphics group
        // reads 0.
        return 0xFF;
    }
}

// Leaves the selected index alone, so looking at a register cannot redirect the program's next
// data access. Takes index ports; a data port gives FFh.
std::uint8_t register_value(std::uint16_t indexport, std::uint8_t index) {
    const detail::adapterstate& s = detail::state();
    switch (indexport) {
    case SEQUENCER_INDEX:
        return s.sequencer.read(index);
    case GRAPHICS_INDEX:
        return s.graphics.read(index);
    case CRTC_INDEX:
        return detail::readcrtc(index);
    default:
        return 0xFF;
    }
}

} // namespace adapter
