#include "platform/adapter/status.h"

#include "platform/adapter/state.h"

namespace adapter::detail {

// Vertical retrace alternates from one read to the next, so a wait for
// "clear, then set" ends after a few reads.
std::uint8_t readinputstatus1() {
    adapterstate& s = state();
    ++s.statusreads;
    return (s.statusreads & 1) ? STATUS_VERTICAL_RETRACE : 0;
}

} // namespace adapter::detail
