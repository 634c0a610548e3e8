// libFuzzer target: the palette reader (GIMP, JASC or raw) on arbitrary bytes.
#include "formats/palettes.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::uint8_t none = 0;
    std::FILE* file = ::fmemopen(size > 0 ? const_cast<std::uint8_t*>(data) : &none, size, "rb");
    if (file == nullptr) return 0;
    std::vector<rgbcolour> palette;
    std::string error;
    readpalette(file, palette, error);
    std::fclose(file);
    return 0;
}
