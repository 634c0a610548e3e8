// A picture of colour indices with its palette: what the picture readers give
// and the writers take.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

using rgbcolour = std::array<std::uint8_t, 3>; // red, green, blue, 8 bits each

struct indexedimage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // row by row from the top: (x, y) at y * width + x
    std::vector<rgbcolour> palette;   // at most 256 entries

    std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint8_t* row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * width;
    }
};

// Tells a reader whether a picture of that size is wanted: null to read on,
// or the reason for refusing it.
using sizecheck = std::function<const char*(int width, int height)>;
