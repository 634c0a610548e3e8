// import PICTURE FILE [--at TILE] [--colours]: a picture cut into tiles and
// stored in the data file.
#include <string>

#include "base/geometry.h"
#include "document/datastore.h"
#include "document/document.h"
#include "formats/colours.h"
#include "formats/picturereaders.h"
#include "formats/pictures.h"
#include "tool/documentio.h"
#include "tool/verbs.h"

namespace {

constexpr int fixedcolours = 16; // entries 0 to 15 never come from a picture

// A tile number from 0 to 255, or -1.
int tilenumber(const std::string& text) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    const int value = std::stoi(text);
    return value <= 255 ? value : -1;
}

// Null when the picture's whole tiles fit from tile first on; otherwise the
// reason, kept in refusal.
const char* checkfit(int width, int height, int first, std::string& refusal) {
    const int across = tilesacross(width);
    const int down = tilesdown(height);
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (across == 0 || down == 0) {
        refusal = "the picture (" + size + ") is smaller than a tile (" +
                  std::to_string(tilewidth) + " x " + std::to_string(tileheight) + ")";
        return refusal.c_str();
    }
    const long tiles = static_cast<long>(across) * down;
    if (tiles > 256 - first) {
        refusal = "the picture (" + size + ") holds " + std::to_string(tiles) +
                  " whole tiles, more than the " + std::to_string(256 - first) + " from tile " +
                  std::to_string(first) + " to 255";
        return refusal.c_str();
    }
    return nullptr;
}

void takecolours(const indexedimage& picture) {
    for (int i = fixedcolours; i < static_cast<int>(picture.palette.size()); ++i) {
        for (int c = 0; c < 3; ++c) {
            colourmap[i][c] = sixbit(picture.palette[i][c]);
        }
    }
}

} // namespace

int importverb(const invocation& call) {
    const std::string& name = call.operands[0];
    const std::string& file = call.operands[1];
    int first = 0;
    if (call.has("--at")) {
        first = tilenumber(call.options.at("--at"));
        if (first < 0) {
            return usageerror(call.verb, "--at takes a tile number from 0 to 255");
        }
    }
    datafilehead head;
    if (!lockdocument(file) || !opendocument(file, call.eight, head)) {
        return TOOL_FAILED;
    }

    indexedimage picture;
    std::string warning;
    std::string error;
    if (!readablefile(name)) {
        return TOOL_FAILED;
    }
    std::string refusal;
    const auto fits = [&](int width, int height) {
        return checkfit(width, height, first, refusal);
    };
    if (!readpicture(name.c_str(), fits, picture, warning, error)) {
        return failed(name, error);
    }
    if (!warning.empty()) {
        std::fprintf(stderr, "mosarix-tool: %s: %s%s\n", name.c_str(), warning.c_str(),
                     call.has("--colours") ? "; its colours were not taken" : "");
    }
    cuttiles(picture, first);
    if (call.has("--colours")) {
        takecolours(picture);
    }

    // The file keeps the sections it had, and gains the tiles and the colours
    // taken.
    tilesoption = 1;
    mapoption = head.map;
    coloursoption = head.colours || call.has("--colours");
    const auto write = [&] { return writedatafile(file.c_str()); };
    return writedocumentback(file, write) ? TOOL_DONE : TOOL_FAILED;
}
