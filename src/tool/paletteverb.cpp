// palette FILE OUT.gpl | OUT.pal: the colour map for other programs.
#include "document/document.h"
#include "formats/colours.h"
#include "formats/palettes.h"
#include "tool/documentio.h"
#include "tool/importsteps.h"
#include "tool/verbs.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

// The name's extension in lower case, dot included, or "".
std::string extension(const std::string& name) {
    // Looks for whichever comes last, a dot or a slash, so a dot in a folder's name is not
    // mistaken for an extension: "out.d/colours" gives "".
    const std::size_t dot = name.find_last_of("./");
    if (dot == std::string::npos || name[dot] != '.') return "";
    std::string ext = name.substr(dot);
    // tolower is undefined for negative values, which a plain char beyond ASCII may have.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// The data file's name without folder and extension.
std::string palettename(const std::string& file) {
    // Without a slash, npos + 1 wraps to 0 and the whole name is taken.
    std::string name = file.substr(file.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    // Only the last extension goes, so "level.one.dat" becomes "level.one"; a name that merely
    // starts with a dot stays whole.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

constexpr int fixedcolours = 16; // entries 0 to 15 never come from a palette

// palette FILE IN.gpl|IN.pal --import: entries 16 to 255 from the palette.
int importpalette(const invocation& call) {
    const std::string& file = call.operands[0];
    const std::string& in = call.operands[1];
    datafilehead head;
    if (!openimport(file, call.eight, head)) return TOOL_FAILED;
    if (!readablefile(in)) return TOOL_FAILED;
    std::FILE* stream = std::fopen(in.c_str(), "rb");
    if (stream == nullptr) return failed(in, std::strerror(errno));
    std::vector<rgbcolour> palette;
    std::string error;
    const int read = readpalette(stream, palette, error);
    // Closed before the result is examined, so the stream is released on failure too.
    std::fclose(stream);
    if (!read) return failed(in, error);
    if (palette.size() > 256) {
        warn(in,
             "holds " + std::to_string(palette.size()) + " entries; only the first 256 were taken");
    }
    // Entries beyond the palette's end keep the file's colours: a palette of 20 entries changes 16
    // to 19, and one of 16 or fewer changes none. sixbit brings each component to the colour map's
    // range of 0 to 63.
    for (std::size_t i = fixedcolours; i < palette.size() && i < 256; ++i)
        for (std::size_t c = 0; c < 3; ++c)
            colourmap[i][c] = sixbit(palette[i][c]);
    return storedocument(file, head, 0, 1) ? TOOL_DONE : TOOL_FAILED;
}

} // namespace

int paletteverb(const invocation& call) {
    if (call.has("--import")) return importpalette(call);
    const std::string& out = call.operands[1];
    const std::string ext = extension(out);
    // Judged before the data file is opened, so a wrong ending is a usage error whatever state
    // that file is in.
    if (ext != ".gpl" && ext != ".pal")
        return usageerror(call.verb, "the palette file's name must end in .gpl or .pal");
    datafilehead head;
    if (!opendocument(call.operands[0], call.eight, head)) return TOOL_FAILED;
    const std::vector<rgbcolour> palette = colourmappalette();
    const std::string name = palettename(call.operands[0]);
    // ext is one of the two accepted endings here, so anything but .gpl means JASC. Only the GIMP
    // form is given a name.
    const auto write = [&](std::FILE* stream) {
        return ext == ".gpl" ? writegpl(stream, palette, name) : writejascpal(stream, palette);
    };
    return writeoutput(out, write) ? TOOL_DONE : TOOL_FAILED;
}
