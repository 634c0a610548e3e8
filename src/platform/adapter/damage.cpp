#include "platform/adapter/damage.h"

#include <algorithm>

#include "platform/adapter/state.h"

namespace adapter::detail {

void touchwhole() {
    State& s = state();
    ++s.changes;
    s.damage.wholeframe = true;
}

void touchaddress(std::uint32_t address) {
    State& s = state();
    int row = 0;
    int fetch = 0;
    if (!s.crtc.scannedat(static_cast<std::uint16_t>(address), row, fetch)) return;
    ++s.changes;
    if (row < s.damage.firstrow) s.damage.firstrow = row;
    if (row > s.damage.lastrow) s.damage.lastrow = row;
    s.damage.fetches[row][fetch / 64] |= std::uint64_t{1} << (fetch % 64);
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
