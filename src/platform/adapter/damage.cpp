/*
 * Counts picture changes and keeps the record of where they happened, which a host reads and then
 * clears; clearing leaves the count running.
 */
#include "platform/adapter/damage.h"

#include "platform/adapter/state.h"

#include <algorithm>

namespace adapter::detail {

void touchwhole() {
    adapterstate& s = state();
    ++s.changes;
    s.damage.wholeframe = true;
}

} // namespace adapter::detail

namespace adapter {

std::uint64_t changecount() {
    return detail::state().changes;
}

const damagerecord& damage() {
    return detail::state().damage;
}

// Clears fetch bits only within the recorded rows, then sets firstrow above lastrow, the mark of
// an empty record.
void cleardamage() {
    damagerecord& d = detail::state().damage;
    for (int row = std::max(d.firstrow, 0); row <= d.lastrow; ++row)
        d.fetches[row] = damagerecord::fetchbits{};
    d.firstrow = SCREEN_HEIGHT;
    d.lastrow = -1;
    d.wholeframe = false;
}

damagerecord takedamage() {
    // Copied first, because damage() refers to the very record that cleardamage empties.
    const damagerecord taken = damage();
    cleardamage();
    return taken;
}

} // namespace adapter
