// libFuzzer target: a picture file read through the table of picture readers
// (PNG of every type, PCX, whatever the table holds), the reader chosen by
// the file's first bytes as the import chooses it.
#include "formats/picturereaders.h"
#include "fuzz/fuzzfiles.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzfile("picture", data, size);
    anypicture picture;
    std::string warning;
    std::string error;
    readpicture(path.c_str(), fuzzsizecheck, picture, warning, error);
    return 0;
}
