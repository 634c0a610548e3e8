/*
 * Loads a whole PNG as packed RGB through libpng's simplified interface, whatever pixel format the
 * file itself uses.
 */
#include "support/pngfile.h"

#include <png.h>

namespace testsupport {

bool readpng(const std::string& path, RgbImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    // Set before PNG_IMAGE_SIZE and the final read, which both depend on it.
    png.format = PNG_FORMAT_RGB;
    image.width = png.width;
    image.height = png.height;
    image.rgb.assign(PNG_IMAGE_SIZE(png), 0);
    return png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) != 0;
}

} // namespace testsupport
