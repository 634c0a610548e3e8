#include "platform/adapter/damage.h"

#include <algorithm>

#include "platform/adapter/state.h"

namespace adapter::detail {

void touchwhole() {
    State& s = state();
    ++s.changes;
    s.damage.wholeframe = true;
}

} // namespace adapter::detail

namespace adapter {

std::uint64_t changecount() {
    return detail::state().changes;
}

const Damage& damage() {
    return detail::state().damage;
}

void cleardamage() {
    Damage& d = detail::state().damage;
    for (int row = std::max(d.firstrow, 0); row <= d.lastrow; ++row)
        d.fetches[row] = Damage::Row{};
    d.firstrow = SCREEN_HEIGHT;
    d.lastrow = -1;
    d.wholeframe = false;
}

Damage takedamage() {
    const Damage taken = damage();
    cleardamage();
    return taken;
}

} // namespace adapter
