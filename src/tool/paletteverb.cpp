// palette FILE OUT.gpl | OUT.pal: the colour map for other programs.
#include <cctype>
#include <string>

#include "formats/colours.h"
#include "formats/palettes.h"
#include "tool/documentio.h"
#include "tool/verbs.h"

namespace {

// The name's extension in lower case, dot included, or "".
std::string extension(const std::string& name) {
    const std::size_t dot = name.find_last_of("./");
    if (dot == std::string::npos || name[dot] != '.') {
        return "";
    }
    std::string ext = name.substr(dot);
    for (char& c : ext) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

// The data file's name without folder and extension.
std::string palettename(const std::string& file) {
    std::string name = file.substr(file.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    return name;
}

} // namespace

int paletteverb(const invocation& call) {
    const std::string& out = call.operands[1];
    const std::string ext = extension(out);
    if (ext != ".gpl" && ext != ".pal") {
        return usageerror(call.verb, "the palette file's name must end in .gpl or .pal");
    }
    datafilehead head;
    if (!opendocument(call.operands[0], call.eight, head)) {
        return TOOL_FAILED;
    }
    const std::vector<rgbcolour> palette = colourmappalette();
    const std::string name = palettename(call.operands[0]);
    const auto write = [&](std::FILE* stream) {
        return ext == ".gpl" ? writegpl(stream, palette, name) : writejascpal(stream, palette);
    };
    return writeoutput(out, write) ? TOOL_DONE : TOOL_FAILED;
}
