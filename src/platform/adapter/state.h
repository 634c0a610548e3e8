// The adapter's internal state, shared by its register groups and memory.
#pragma once

#include <array>
#include <cstdint>

#include "platform/adapter/adapter.h"

namespace adapter::detail {

struct Sequencer {
    std::uint8_t index = 0;
    std::uint8_t mapmask = 0x0F;    // 02h: bit k enables writes to plane k
    std::uint8_t memorymode = 0x0E; // 04h: bit 3 chain-4, bit 2 odd/even off, bit 1 extended memory
};

struct Graphics {
    std::uint8_t index = 0;
    std::uint8_t datarotate = 0;    // 03h: bits 0-2 rotate count, bits 3-4 logical operation
    std::uint8_t readmapselect = 0; // 04h: plane returned by reads
    std::uint8_t mode = 0x40; // 05h: bits 0-1 write mode, bit 3 read mode, bit 6 256-colour shift
};

struct Crtc {
    std::uint8_t index = 0;
    std::uint8_t startaddresshigh = 0;     // 0Ch
    std::uint8_t startaddresslow = 0;      // 0Dh
    std::uint8_t underlinelocation = 0x40; // 14h: bit 6 doubleword addressing
    std::uint8_t modecontrol = 0xA3;       // 17h: bit 6 byte addressing
};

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
    Damage damage{200, -1, true};
};

State& state();

// Records a change of the shown picture.
void touchwhole();
void touchaddress(std::uint32_t address);

} // namespace adapter::detail
