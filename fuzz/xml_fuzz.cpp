// libFuzzer target: the XML reader of maps and tilesets on arbitrary text.
#include "formats/xml.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xmlelement root;
    std::string error;
    parsexml(std::string(reinterpret_cast<const char*>(data), size), root, error);
    return 0;
}
