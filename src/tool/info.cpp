// info FILE [--json]: what a data file holds.
#include "base/geometry.h"
#include "document/document.h"
#include "formats/text.h"
#include "platform/adapter/bios.h"
#include "tool/documentio.h"
#include "tool/verbs.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int mostusedshown = 10;

struct tileuse {
    int tile;
    long cells;
};

// The tiles the map uses, the most used first (the lower number first among
// equals), at most ten.
std::vector<tileuse> mostused() {
    // One counter for each value a cell's byte can have, so the cell itself serves as the index.
    std::vector<tileuse> uses(256);
    for (int n = 0; n < 256; ++n)
        uses[n] = {n, 0};
    // The map's own size sets the count, not the block's: setmap makes the block at least a view
    // large, and its padding would be counted as tile 0.
    const long cells = static_cast<long>(document.mapcols) * document.maprows;
    for (long i = 0; i < cells; ++i)
        ++uses[document.mapblock[i]].cells;
    // The counters start in tile order and a stable sort keeps that order among equal counts.
    // Cells 5, 2, 5, 0 give tile 5 with two cells, then tiles 0 and 2 with one each.
    std::stable_sort(
        uses.begin(), uses.end(),
        [](const tileuse& a, const tileuse& b) { return a.cells > b.cells; });
    // After the sort the unused tiles lie together at the end, so everything from the first zero
    // count on can go; when all 256 are used, the range is empty and nothing is erased.
    uses.erase(
        std::find_if(uses.begin(), uses.end(), [](const tileuse& u) { return u.cells == 0; }),
        uses.end());
    if (uses.size() > mostusedshown) uses.resize(mostusedshown);
    return uses;
}

// The colour-map entries that differ from the start-up palette.
std::vector<int> changedcolours() {
    // The start-up palette is a flat run of three bytes a colour, so entry 17 begins at byte 51.
    // One differing component is enough to list the entry.
    const std::uint8_t* startup = bios::defaultpalette();
    std::vector<int> changed;
    for (int i = 0; i < 256; ++i)
        if (!std::equal(document.colourmap[i], document.colourmap[i] + 3, startup + 3 * i))
            changed.push_back(i);
    return changed;
}

// Both output forms take their section names from here, so they list the same ones in the same
// order.
std::vector<std::string> sectionnames(const datafilehead& head) {
    std::vector<std::string> names;
    if (head.tiles) names.push_back("tiles");
    if (head.map) names.push_back("map");
    if (head.colours) names.push_back("colours");
    return names;
}

void printtext(const std::string& file, const datafilehead& head) {
    std::printf("file: %s\n", file.c_str());
    std::string sections;
    for (const std::string& name : sectionnames(head))
        sections += (sections.empty() ? "" : ", ") + name;
    std::printf("sections: %s\n", sections.empty() ? "none" : sections.c_str());
    std::printf("tile size: %d x %d%s\n", geometry.tilewidth, geometry.tileheight,
                head.tiles ? "" : " (no tiles section)");
    if (head.tiles) std::printf("tiles stored: %d\n", head.tilecount);
    // The document's map and colours are looked at only when the file had those sections;
    // otherwise what they hold did not come from the file.
    if (head.map) {
        std::printf("map: %d x %d cells\n", document.mapcols, document.maprows);
        std::printf("most used tiles:\n");
        for (const tileuse& use : mostused())
            std::printf("  tile %3d: %ld cells\n", use.tile, use.cells);
    }
    if (head.colours) {
        const std::vector<int> changed = changedcolours();
        std::printf("colours changed from the start-up palette: %zu\n", changed.size());
        for (int i : changed) {
            std::printf("  colour %3d: %2d %2d %2d\n", i, document.colourmap[i][0],
                        document.colourmap[i][1], document.colourmap[i][2]);
        }
    }
}

// Each key is written whatever the file holds, with null for a section it lacks. A reader can thus
// tell a file without colours (null) from one whose colours are all unchanged (an empty list).
void printjson(const std::string& file, const datafilehead& head) {
    // The file name can hold quotes or backslashes and goes through jsonquoted; the section names
    // are fixed plain words and are quoted directly.
    std::printf("{\n  \"file\": %s,\n  \"sections\": [", jsonquoted(file).c_str());
    const std::vector<std::string> sections = sectionnames(head);
    for (std::size_t i = 0; i < sections.size(); ++i)
        std::printf("%s\"%s\"", i > 0 ? ", " : "", sections[i].c_str());
    std::printf("],\n  \"tilesize\": %d,\n", geometry.tilewidth);
    if (head.tiles)
        std::printf("  \"tilesstored\": %d,\n", head.tilecount);
    else
        std::printf("  \"tilesstored\": null,\n");
    if (head.map) {
        std::printf("  \"map\": {\"columns\": %d, \"rows\": %d, \"mostused\": [", document.mapcols,
                    document.maprows);
        const std::vector<tileuse> uses = mostused();
        for (std::size_t i = 0; i < uses.size(); ++i) {
            std::printf("%s{\"tile\": %d, \"cells\": %ld}", i > 0 ? ", " : "", uses[i].tile,
                        uses[i].cells);
        }
        std::printf("]},\n");
    } else {
        std::printf("  \"map\": null,\n");
    }
    // This is the last key, so both branches end without a comma and close the object themselves.
    if (head.colours) {
        std::printf("  \"changedcolours\": [");
        const std::vector<int> changed = changedcolours();
        for (std::size_t k = 0; k < changed.size(); ++k) {
            const int i = changed[k];
            std::printf("%s\n    {\"index\": %d, \"rgb\": [%d, %d, %d]}", k > 0 ? "," : "", i,
                        document.colourmap[i][0], document.colourmap[i][1],
                        document.colourmap[i][2]);
        }
        // An empty list closes on the line it was opened on, as []; otherwise the bracket gets a
        // line of its own.
        std::printf("%s]\n}\n", changed.empty() ? "" : "\n  ");
    } else {
        std::printf("  \"changedcolours\": null\n}\n");
    }
}

} // namespace

int infoverb(const invocation& call) {
    const std::string& file = call.operands[0];
    datafilehead head;
    // Nothing is written back, so the file is read without the lock that openimport takes.
    if (!opendocument(file, call.eight, head)) return TOOL_FAILED;
    if (call.has("--json"))
        printjson(file, head);
    else
        printtext(file, head);
    // Output is buffered, so a full disk may show only at the flush; ferror also catches a write
    // that failed earlier. Either way the verb fails although the data file was read.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return failed("standard output", "write error");
    return TOOL_DONE;
}
