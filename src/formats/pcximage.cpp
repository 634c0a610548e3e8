#include "formats/pcximage.h"

#include <cstdio>

namespace {

// The header is read before the first pixel arrives, so its width is the
// row length here.
void storepixel(void* context, int x, int y, std::uint8_t value) {
    pcximage& image = *static_cast<pcximage*>(context);
    image.indices[static_cast<std::size_t>(y * image.header.width + x)] = value;
    ++image.decoded;
}

} // namespace

int decodepcximage(std::FILE* file, pcximage& image) {
    image = pcximage{};
    // Room for the largest picture; cut to the picture's size once it is known.
    image.indices.assign(static_cast<std::size_t>(PCX_MAXWIDTH) * PCX_MAXHEIGHT, 0);
    const int result = decodepcx(file, image.header, image.palette, storepixel, &image);
    if (result == PCX_OK || result == PCX_NOPALETTE || result == PCX_READERROR) {
        image.width = image.header.width;
        image.height = image.header.height;
        image.indices.resize(static_cast<std::size_t>(image.width * image.height));
    } else {
        image.indices.clear();
    }
    return result;
}

int decodepcxbytes(const std::uint8_t* data, std::size_t size, pcximage& image) {
    static std::uint8_t none = 0; // a buffer for an empty picture file
    // A read-only stream never writes through the pointer.
    std::FILE* file = ::fmemopen(size ? const_cast<std::uint8_t*>(data) : &none, size, "rb");
    if (file == nullptr) {
        image = pcximage{};
        return PCX_READERROR;
    }
    const int result = decodepcximage(file, image);
    std::fclose(file);
    return result;
}
