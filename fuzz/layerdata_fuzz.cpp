// libFuzzer target: a map layer's cells decoded from arbitrary text. The
// first byte chooses the encoding and compression, the second how many cells
// the layer is said to hold (times 16); the rest is the layer's text.
#include "formats/layerdata.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    static const char* const compressions[] = {"", "zlib", "gzip", "zstd"};
    const std::string encoding = data[0] & 4 ? "base64" : "csv";
    const std::string compression = compressions[data[0] & 3];
    const std::size_t count = static_cast<std::size_t>(data[1]) * 16;
    std::vector<std::uint32_t> cells;
    std::string error;
    decodelayer(std::string(reinterpret_cast<const char*>(data + 2), size - 2), encoding,
                compression, count, cells, error);
    return 0;
}
