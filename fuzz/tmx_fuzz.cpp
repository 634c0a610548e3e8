// libFuzzer target: the Tiled map reader (TMX, or JSON when the text starts
// with "{") on arbitrary bytes. With the first byte's bit 0 set the rest is
// a tileset file (TSX or JSON), read through a small map that names it;
// otherwise it is the map itself.
#include "formats/tmxread.h"
#include "fuzz/fuzzfiles.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

const char* const namingmap =
    "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"2\" height=\"1\" "
    "tilewidth=\"16\" tileheight=\"16\"><tileset firstgid=\"1\" source=\"set.tsx\"/>"
    "<layer name=\"a\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,2</data></layer></map>\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string path;
    if (data[0] & 1) {
        fuzzfile("set.tsx", data + 1, size - 1);
        path = fuzzfile("named.tmx", reinterpret_cast<const std::uint8_t*>(namingmap),
                        std::strlen(namingmap));
    } else {
        path = fuzzfile("map.tmx", data + 1, size - 1);
    }
    tmxlevel level;
    std::string error;
    readtmx(path, level, fuzzsizecheck, error);
    return 0;
}
