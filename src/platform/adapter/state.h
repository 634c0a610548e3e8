// The adapter's state, shared by its register groups and memory.
#pragma once

#include "platform/adapter/adapter.h"

#include <array>
#include <cstdint>

namespace adapter::detail {

struct adapterstate {
    std::array<std::array<std::uint8_t, PLANE_SIZE>, 4> planes{};
    std::array<std::uint8_t, 4> latches{};
    sequencerregisters sequencer;
    graphicsregisters graphics;
    crtcregisters crtc;
    std::array<dacentry, 256> dac{};
    bool graphicsmode = false;
    std::uint32_t statusreads = 0;
    std::uint64_t changes = 0;
    damagerecord damage{SCREEN_HEIGHT, -1, true};
};

// The one adapter, zero-filled before any code runs; reached inline because
// every memory access and register write goes through it.
inline constinit adapterstate theadapter{};
inline adapterstate& state() {
    return theadapter;
}

// A plane address whose contents changed: its fetch in the damage record,
// if the scan shows it. Inline: every changed byte of a drawing comes here.
inline void touchaddress(std::uint32_t address) {
    adapterstate& s = state();
    int row = 0;
    int fetch = 0;
    if (!s.crtc.scannedat(static_cast<std::uint16_t>(address), row, fetch)) return;
    ++s.changes;
    if (row < s.damage.firstrow) s.damage.firstrow = row;
    if (row > s.damage.lastrow) s.damage.lastrow = row;
    s.damage.fetches[row][fetch / 64] |= std::uint64_t{1} << (fetch % 64);
}

} // namespace adapter::detail
