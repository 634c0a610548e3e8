// Register groups of the adapter, one file each.
#pragma once

#include <cstdint>

namespace adapter::detail {

void writesequencer(std::uint8_t index, std::uint8_t value);
std::uint8_t readsequencer(std::uint8_t index);
void writegraphics(std::uint8_t index, std::uint8_t value);
std::uint8_t readgraphics(std::uint8_t index);
void writecrtc(std::uint8_t index, std::uint8_t value);
std::uint8_t readcrtc(std::uint8_t index);
std::uint8_t readinputstatus1();

} // namespace adapter::detail
