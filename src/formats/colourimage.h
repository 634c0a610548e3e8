// A picture of true colours: what the PNG reader gives for pictures whose
// pixels are not colour indices.
#pragma once

#include <cstdint>
#include <vector>

struct colourimage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // red, green, blue, alpha of (x, y) at 4 * (y * width + x)

    const std::uint8_t* at(int x, int y) const {
        return pixels.data() + 4 * (static_cast<std::size_t>(y) * width + x);
    }
};
