// The DAC: 256 entries of red, green, blue, 6 bits each.
#pragma once

#include <cstdint>

namespace adapter {

inline constexpr std::uint8_t DAC_COMPONENT = 0x3F;

struct dacentry {
    std::uint8_t red, green, blue;
};

void setdac(int index, std::uint8_t red, std::uint8_t green,
            std::uint8_t blue); // keeps the low 6 bits
dacentry dac(int index);
const dacentry* dactable();

} // namespace adapter
