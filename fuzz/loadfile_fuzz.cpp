// libFuzzer target: loadfile on arbitrary bytes. The first byte chooses the
// Tiles, Map and Colours options (bits 0 to 2); the rest is the file.
#include "document/datafile.h"
#include "document/document.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string scratchfile;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    settilegeometry(16);
    if (!allocdocument() || !allocmap()) return 1;
    scratchfile = (std::filesystem::temp_directory_path() /
                   ("mosarix-fuzz-" + std::to_string(::getpid()) + ".dat"))
                      .string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    document.tilesoption = data[0] & 1;
    document.mapoption = (data[0] >> 1) & 1;
    document.coloursoption = (data[0] >> 2) & 1;
    std::FILE* file = std::fopen(scratchfile.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);
    loadfile(scratchfile.c_str());
    std::remove(scratchfile.c_str());
    return 0;
}
