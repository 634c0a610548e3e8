// new FILE [/8] [--map COLSxROWS] [--force]: a data file as the editor saves
// a fresh document.
#include "base/geometry.h"
#include "document/datastore.h"
#include "document/document.h"
#include "platform/adapter/bios.h"
#include "tool/documentio.h"
#include "tool/importsteps.h"
#include "tool/verbs.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// "COLSxROWS" as two numbers of at most four digits; 0 when it is not that.
int mapsize(const std::string& text, int& cols, int& rows) {
    const std::size_t x = text.find_first_of("xX");
    // Each side must have one to four characters, which also keeps std::stoi within range. "40x30"
    // has its x at 2 and two characters after it; "x30" and "40x" are refused.
    if (x == std::string::npos || x == 0 || x > 4 || text.size() - x - 1 == 0 ||
        text.size() - x - 1 > 4)
        return 0;
    const std::string first = text.substr(0, x);
    const std::string second = text.substr(x + 1);
    // A second x or a sign fails here: "40x3x2" leaves "3x2" as the rows. Zero does pass, and
    // maprefusal turns it down later. cols and rows are untouched unless both sides are good.
    if (first.find_first_not_of("0123456789") != std::string::npos ||
        second.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    cols = std::stoi(first);
    rows = std::stoi(second);
    return 1;
}

} // namespace

int newverb(const invocation& call) {
    const std::string& file = call.operands[0];
    // The tile size is chosen first because the default map size is read from geometry right
    // after.
    settilegeometry(call.eight ? 8 : 16);
    int cols = geometry.mapviewcols;
    int rows = geometry.mapviewrows;
    if (call.has("--map") && !mapsize(call.options.at("--map"), cols, rows))
        return usageerror(call.verb, "--map takes the map's size as COLSxROWS, such as 40x30");
    std::string refusal;
    if (maprefusal(cols, rows, refusal) != nullptr)
        return usageerror(call.verb, "--map " + call.options.at("--map") + " asks for " + refusal);
    std::error_code error;
    // symlink_status looks at the link itself, so a link that leads nowhere still counts as
    // existing. With an error code it does not throw, and a status that cannot be found out is not
    // not_found, so the file is refused too.
    const auto status = std::filesystem::symlink_status(file, error);
    if (!call.has("--force") && status.type() != std::filesystem::file_type::not_found)
        return failed(file, "already exists; --force replaces it");
    if (!allocdocument() || !allocmap()) return failed(file, "out of memory");
    // The start-up palette goes in whole, so info lists no changed colours for a new file.
    std::memcpy(document.colourmap, bios::defaultpalette(), sizeof document.colourmap);
    if (!setmap(cols, rows, std::vector<std::uint8_t>(static_cast<std::size_t>(cols) * rows, 0)))
        return failed(file, "out of memory");
    // A fresh document has all three sections, even though its map is all tile 0.
    document.tilesoption = 1;
    document.mapoption = 1;
    document.coloursoption = 1;
    if (!call.has("--force")) return writenewoutput(file, savewhole) ? TOOL_DONE : TOOL_FAILED;
    const auto write = [&] { return writedatafile(file.c_str()); };
    return writedocumentoutput(file, write) ? TOOL_DONE : TOOL_FAILED;
}
