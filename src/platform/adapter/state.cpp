#include "platform/adapter/state.h"

namespace adapter::detail {

State& state() {
    static State instance;
    return instance;
}

void touchwhole() {
    State& s = state();
    ++s.changes;
    s.damage.wholeframe = true;
}

void touchaddress(std::uint32_t address) {
    State& s = state();
    const std::uint32_t start = startaddress();
    if (address < start || address >= start + 16000) return;
    const int row = static_cast<int>((address - start) / 80);
    ++s.changes;
    if (row < s.damage.firstrow) s.damage.firstrow = row;
    if (row > s.damage.lastrow) s.damage.lastrow = row;
}

} // namespace adapter::detail

namespace adapter {

std::uint64_t changecount() {
    return detail::state().changes;
}

Damage takedamage() {
    Damage& d = detail::state().damage;
    const Damage taken = d;
    d = Damage{200, -1, false};
    return taken;
}

bool graphicsmode() {
    return detail::state().graphicsmode;
}

} // namespace adapter
