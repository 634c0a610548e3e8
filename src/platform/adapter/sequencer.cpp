#include "platform/adapter/sequencer.h"

#include "platform/adapter/state.h"

namespace adapter::detail {

void writesequencer(std::uint8_t index, std::uint8_t value) {
    Sequencer& r = state().sequencer;
    switch (index) {
    case SEQ_MAP_MASK:
        r.mapmask = value & MAP_MASK_ALL_PLANES;
        break;
    case SEQ_MEMORY_MODE:
        r.memorymode = value & MEMORY_MODE_BITS;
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
    return (detail::state().sequencer.memorymode & MEMORY_CHAIN4) == 0;
}

} // namespace adapter
