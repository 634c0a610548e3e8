// Pictures of true colours, and a picture as a reader gives it: colour
// indices, or true colours for formats that hold them.
#pragma once

#include "formats/indexedimage.h"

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

struct anypicture {
    int indexed = 1;
    indexedimage image;  // when indexed
    colourimage colours; // otherwise
};
