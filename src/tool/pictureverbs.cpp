// render, sheet and tmx: the document as indexed PNG pictures and a TMX map.
#include "base/geometry.h"
#include "document/tempfile.h"
#include "formats/pictures.h"
#include "formats/png.h"
#include "formats/text.h"
#include "formats/tmx.h"
#include "tool/documentio.h"
#include "tool/verbs.h"

#include <algorithm>
#include <string>

namespace {

// The columns of the sheet that tmx writes, and of sheet's without --columns. It must divide
// alltiles evenly, since tmxverb gets the rows as 256 / 16 = 16.
constexpr int defaultcolumns = 16;
constexpr int alltiles = 256;

// Nonzero when the picture was written, so callers can test it directly for their exit status.
int writepicture(const std::string& name, const indexedimage& image) {
    return writeoutput(
        name, [&](std::FILE* stream) { return writepng(stream, image); });
}

// The tile sheet's name beside OUT.tmx: OUT-tiles.png.
std::string sheetname(const std::string& out) {
    const std::string suffix = ".tmx";
    // "maps/a.tmx" gives "maps/a-tiles.png". The suffix is matched in lower case only, so "a.TMX"
    // gives "a.TMX-tiles.png", and a name that is nothing but ".tmx" keeps it.
    std::string stem = out;
    if (stem.size() > suffix.size() &&
        stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0)
        stem.resize(stem.size() - suffix.size());
    return stem + "-tiles.png";
}

// The map names its sheet without a folder, because both files lie side by side.
std::string basename(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A whole number from 1 to 256, or 0.
int columnsvalue(const std::string& text) {
    // The limit of three digits keeps std::stoi within range, and the digit check keeps it from
    // throwing. "016" passes as 16, while "0016" is too long and gives 0.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int value = std::stoi(text);
    return value >= 1 && value <= alltiles ? value : 0;
}

} // namespace

int renderverb(const invocation& call) {
    datafilehead head;
    if (!opendocument(call.operands[0], call.eight, head)) return TOOL_FAILED;
    return writepicture(call.operands[1], rendermap()) ? TOOL_DONE : TOOL_FAILED;
}

int sheetverb(const invocation& call) {
    int columns = defaultcolumns;
    if (call.has("--columns")) {
        columns = columnsvalue(call.options.at("--columns"));
        // 0 is free to mean a bad value because no sheet can have 0 columns.
        if (columns == 0) return usageerror(call.verb, "--columns takes a number from 1 to 256");
    }
    datafilehead head;
    if (!opendocument(call.operands[0], call.eight, head)) return TOOL_FAILED;
    // The stored tiles: as many as the tiles section holds, at least one.
    const int count = call.has("--used") ? std::max(head.tiles ? head.tilecount : 0, 1) : alltiles;
    return writepicture(call.operands[1], tilesheet(count, columns)) ? TOOL_DONE : TOOL_FAILED;
}

int tmxverb(const invocation& call) {
    const std::string& out = call.operands[1];
    const std::string sheet = sheetname(out);
    const std::string image = basename(sheet);
    // Tested before the document is opened, so a name that the map could not hold leaves no sheet
    // behind.
    if (!xmlwritable(image)) {
        return failed(out, "the name of the tile sheet cannot be written in XML "
                           "(control characters or not UTF-8)");
    }
    datafilehead head;
    if (!opendocument(call.operands[0], call.eight, head)) return TOOL_FAILED;
    // The picture's size in pixels must agree with the sheet written below: tiles of 8 x 8 would
    // make it 128 x 128.
    const tmxtileset tileset{image, defaultcolumns * geometry.tilewidth,
                             alltiles / defaultcolumns * geometry.tileheight, defaultcolumns};
    // Both files are in place before the folder is synced, once.
    const foldersyncs synced;
    // The sheet goes first, so that when it fails no map is written that refers to it.
    if (!writepicture(sheet, tilesheet(alltiles, defaultcolumns))) return TOOL_FAILED;
    const auto write = [&](std::FILE* stream) { return writetmx(stream, tileset); };
    return writeoutput(out, write) ? TOOL_DONE : TOOL_FAILED;
}
