// Input Status 1 (port 3DAh): the scan's state, read-only.
#pragma once

#include <cstdint>

namespace adapter {

inline constexpr std::uint8_t STATUS_VERTICAL_RETRACE = 0x08;

namespace detail {

std::uint8_t readinputstatus1();

} // namespace detail

} // namespace adapter
