// Looking at video memory in the input tests.
#pragma once

#include "platform/adapter/adapter.h"

#include <cstdint>
#include <vector>

// Every byte of all four planes, for before/after comparisons that also
// catch writes outside the shown screen.
inline std::vector<std::uint8_t> videomemory() {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(4 * adapter::PLANE_SIZE);
    for (int k = 0; k < 4; ++k)
        bytes.insert(bytes.end(), adapter::plane(k), adapter::plane(k) + adapter::PLANE_SIZE);
    return bytes;
}

// Fills all of video memory with colours 16-255 (never the pointer's 8 or 15).
inline void fillpattern() {
    for (int k = 0; k < 4; ++k)
        for (std::uint32_t a = 0; a < adapter::PLANE_SIZE; ++a)
            adapter::plane(k)[a] =
                static_cast<std::uint8_t>(16 + (a * 7 + static_cast<std::uint32_t>(k) * 61) % 240);
}

// The built-in arrow, row by row.
inline constexpr std::uint8_t ARROW_ROWS[8][8] = {
    {0, 0, 8, 15, 8, 0, 0, 0},     {0, 8, 15, 15, 15, 8, 0, 0}, {8, 15, 15, 15, 15, 15, 8, 0},
    {8, 15, 15, 15, 15, 15, 8, 0}, {0, 8, 15, 15, 15, 8, 0, 0}, {0, 8, 15, 15, 15, 8, 0, 0},
    {0, 8, 15, 15, 15, 8, 0, 0},   {0, 0, 8, 8, 8, 0, 0, 0},
};
inline constexpr int ARROW_HOTX = 3;
