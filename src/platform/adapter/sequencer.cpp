#include "platform/adapter/registers.h"
#include "platform/adapter/state.h"

namespace adapter::detail {

void writesequencer(std::uint8_t index, std::uint8_t value) {
    Sequencer& r = state().sequencer;
    switch (index) {
    case SEQ_MAP_MASK:
        r.mapmask = value & 0x0F;
        break;
    case SEQ_MEMORY_MODE:
        if (r.memorymode != (value & 0x0E)) touchwhole();
        r.memorymode = value & 0x0E;
        break;
    default:
        break;
    }
}

std::uint8_t readsequencer(std::uint8_t index) {
    const Sequencer& r = state().sequencer;
    switch (index) {
    case SEQ_MAP_MASK:
        return r.mapmask;
    case SEQ_MEMORY_MODE:
        return r.memorymode;
    default:
        return 0;
    }
}

} // namespace adapter::detail

namespace adapter {

bool unchained() {
    return (detail::state().sequencer.memorymode & 0x08) == 0;
}

} // namespace adapter
