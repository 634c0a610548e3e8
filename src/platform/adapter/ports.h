// The adapter's I/O ports: an index port selects a register of its group,
// the data port beside it reads or writes that register.
#pragma once

#include <cstdint>

namespace adapter {

inline constexpr std::uint16_t SEQUENCER_INDEX = 0x3C4;
inline constexpr std::uint16_t SEQUENCER_DATA = 0x3C5;
inline constexpr std::uint16_t GRAPHICS_INDEX = 0x3CE;
inline constexpr std::uint16_t GRAPHICS_DATA = 0x3CF;
inline constexpr std::uint16_t CRTC_INDEX = 0x3D4;
inline constexpr std::uint16_t CRTC_DATA = 0x3D5;
inline constexpr std::uint16_t INPUT_STATUS_1 = 0x3DA;

void outport(std::uint16_t port, std::uint8_t value);
// A 16-bit write to an index port: the low byte is the index, the high byte the data.
void outportw(std::uint16_t port, std::uint16_t value);
std::uint8_t inport(std::uint16_t port);

// A register's value without going through its index port (hosts and tests).
std::uint8_t register_value(std::uint16_t indexport, std::uint8_t index);

} // namespace adapter
