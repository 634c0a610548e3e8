// palette FILE OUT.gpl | OUT.pal: the colour map for other programs, and
// their palettes into it.
#include "document/document.h"
#include "formats/colours.h"
#include "formats/palettes.h"
#include "tool/documentio.h"
#include "tool/importsteps.h"
#include "tool/verbs.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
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
constexpr int allcolours = 256;

// "entry 3" or "entries 3 to 9", and the like for colours.
std::string span(const char* one, long first, long last) {
    const std::string name = one;
    if (first == last) return name + " " + std::to_string(first);
    const std::string many = name == "entry" ? "entries" : name + "s";
    return many + " " + std::to_string(first) + " to " + std::to_string(last);
}

// Where the palette's entries go: a whole palette of 256 (or more) keeps
// entry i in colour i, a shorter one fills from colour at on. The colours
// taken and what was left out, for the user.
std::string placepalette(const std::vector<rgbcolour>& palette, int at, int whole) {
    const long count = static_cast<long>(palette.size());
    // Entry k goes to colour k + shift.
    const long shift = whole ? 0 : at;
    const long firstentry = whole ? fixedcolours : 0;
    const long lastentry = std::min(count, allcolours - shift) - 1;
    for (long k = firstentry; k <= lastentry; ++k)
        for (std::size_t c = 0; c < 3; ++c)
            document.colourmap[k + shift][c] = sixbit(palette[static_cast<std::size_t>(k)][c]);
    const long taken = lastentry - firstentry + 1;
    const std::string which = span("entry", firstentry, lastentry);
    std::string report = "took " + std::to_string(taken) +
                         (taken == 1 ? " entry (" : " entries (") +
                         which.substr(which.find(' ') + 1) + ") into " +
                         span("colour", firstentry + shift, lastentry + shift);
    std::vector<std::string> left;
    if (firstentry > 0) left.push_back(span("entry", 0, firstentry - 1) + " (the fixed colours)");
    if (lastentry + 1 < count)
        left.push_back(span("entry", lastentry + 1, count - 1) + " (past colour 255)");
    for (std::size_t i = 0; i < left.size(); ++i)
        report += (i == 0 ? "; left out " : " and ") + left[i];
    return report;
}

// palette FILE IN.gpl|IN.pal --import [--at N]: a palette of 256 entries
// into colours 16 to 255, a shorter one from colour N (16) on.
int importpalette(const invocation& call) {
    const std::string& file = call.operands[0];
    const std::string& in = call.operands[1];
    int at = fixedcolours;
    if (call.has("--at")) {
        at = tilenumber(call.options.at("--at"));
        if (at < fixedcolours) return usageerror(call.verb, "--at takes a colour from 16 to 255");
    }
    datafilehead head;
    if (!openimport(file, call.eight, head)) return TOOL_FAILED;
    if (!readablefile(in)) return TOOL_FAILED;
    std::FILE* stream = std::fopen(in.c_str(), "rb");
    if (stream == nullptr) return failed(in, std::strerror(errno));
    std::vector<rgbcolour> palette;
    std::string error;
    const int read = readpalette(stream, palette, error);
    std::fclose(stream);
    if (!read) return failed(in, error);
    if (palette.empty()) return failed(in, "the palette has no entries");
    const int whole = palette.size() >= static_cast<std::size_t>(allcolours) && !call.has("--at");
    const std::string report = placepalette(palette, at, whole);
    if (!storedocument(file, head, 0, 1)) return TOOL_FAILED;
    std::printf("mosarix-tool: %s: %s\n", in.c_str(), report.c_str());
    return TOOL_DONE;
}

} // namespace

int paletteverb(const invocation& call) {
    if (call.has("--import")) return importpalette(call);
    if (call.has("--at")) return usageerror(call.verb, "--at goes with --import");
    const std::string& out = call.operands[1];
    const std::string ext = extension(out);
    if (ext != ".gpl" && ext != ".pal")
        return usageerror(call.verb, "the palette file's name must end in .gpl or .pal");
    datafilehead head;
    if (!opendocument(call.operands[0], call.eight, head)) return TOOL_FAILED;
    const std::vector<rgbcolour> palette = colourmappalette();
    const std::string name = palettename(call.operands[0]);
    const auto write = [&](std::FILE* stream) {
        return ext == ".gpl" ? writegpl(stream, palette, name) : writejascpal(stream, palette);
    };
    return writeoutput(out, write) ? TOOL_DONE : TOOL_FAILED;
}
