/*
 * Renders the whole screen at its own size through the current DAC colours, repacks the pixels as
 * three bytes each, and has libpng write them as an RGB file.
 */
#include "platform/host/snapshot.h"

#include "platform/host/frame.h"

#include <png.h>

#include <vector>

namespace host {

bool writesnapshot(const std::string& path, std::string& error) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
    convertframe(frame.data(), SCREEN_WIDTH, 1, daclookup());
    std::vector<png_byte> rgb;
    rgb.reserve(frame.size() * 3);
    for (const std::uint32_t p : frame) {
        // The order red, green, blue is what PNG_FORMAT_RGB expects; each cast keeps the low eight
        // bits, so 0x00123456 becomes 0x12, 0x34, 0x56.
        rgb.push_back(static_cast<png_byte>(p >> 16));
        rgb.push_back(static_cast<png_byte>(p >> 8));
        rgb.push_back(static_cast<png_byte>(p));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = SCREEN_WIDTH;
    image.height = SCREEN_HEIGHT;
    image.format = PNG_FORMAT_RGB;
    // The row stride equals the row's length because rgb has no padding between rows.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), SCREEN_WIDTH * 3, nullptr)) {
        error = "cannot write \"" + path + "\": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace host
