// PCX pictures made by outside encoders (Pillow, ImageMagick, netpbm), and
// what outside decoders (Pillow, netpbm) read from a PCX file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

enum class PcxEncoder { pillow, imagemagick, netpbm };

const char* encodername(PcxEncoder encoder);

// The test pattern (every index once there are 256 pixels) of width x height
// written as a 256-colour PCX file by the encoder; an empty path (and a test
// failure) when the encoder did not write one.
std::filesystem::path makepcx(PcxEncoder encoder, const std::filesystem::path& folder, int width,
                              int height, int seed = 0);

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices; // row by row
    std::vector<std::uint8_t> palette; // 768 bytes, 8 bits a component
    std::vector<std::uint8_t> rgb;     // three bytes a pixel (netpbm only)
};

// Pillow's reading: size, indices and palette.
DecodedPicture pillowdecode(const std::filesystem::path& pcx);
// netpbm's reading: size and the colour of each pixel.
DecodedPicture netpbmdecode(const std::filesystem::path& pcx);

using bytevector = std::vector<std::uint8_t>;
bytevector filebytes(const std::filesystem::path& path);

} // namespace testsupport
