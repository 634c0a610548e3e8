// Reading back the PNG snapshots the hosts write.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct RgbImage {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<unsigned char> rgb; // three bytes a pixel, row by row

    std::vector<int> at(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// False when the file is not a readable PNG.
bool readpng(const std::string& path, RgbImage& image);

} // namespace testsupport
