// The adapter's state, shared by its register groups and memory.
#pragma once

#include <array>
#include <cstdint>

#include "platform/adapter/adapter.h"

namespace adapter::detail {

struct State {
    std::array<std::array<std::uint8_t, PLANE_SIZE>, 4> planes{};
    std::array<std::uint8_t, 4> latches{};
    Sequencer sequencer;
    Graphics graphics;
    Crtc crtc;
    std::array<DacEntry, 256> dac{};
    bool graphicsmode = false;
    std::uint32_t statusreads = 0;
    std::uint64_t changes = 0;
    Damage damage{SCREEN_HEIGHT, -1, true};
};

// The one adapter, zero-filled before any code runs; reached inline because
// every memory access and register write goes through it.
inline constinit State adapterstate{};
inline State& state() {
    return adapterstate;
}

} // namespace adapter::detail
