// import PICTURE FILE [--at TILE] [--colours] [--dither]: a picture cut into
// tiles and stored in the data file; with --map a whole level picture, and
// a TMX map, which also set the map.
#include "base/geometry.h"
#include "document/datastore.h"
#include "formats/pictures.h"
#include "tool/documentio.h"
#include "tool/importsteps.h"
#include "tool/levelimport.h"
#include "tool/verbs.h"

#include <string>

namespace {

// Null when the picture's whole tiles fit from tile first on; otherwise the
// reason, kept in refusal.
const char* checkfit(int width, int height, int first, std::string& refusal) {
    const int across = tilesacross(width);
    const int down = tilesdown(height);
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (across == 0 || down == 0) {
        refusal = "the picture (" + size + ") is smaller than a tile (" +
                  std::to_string(geometry.tilewidth) + " x " + std::to_string(geometry.tileheight) +
                  ")";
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

int endswith(const std::string& name, const std::string& suffix) {
    return name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int importtiles(const invocation& call, int first) {
    const std::string& name = call.operands[0];
    const std::string& file = call.operands[1];
    datafilehead head;
    if (!openimport(file, call.eight, head)) return TOOL_FAILED;
    std::string refusal;
    const auto fits = [&](int width, int height) {
        return checkfit(width, height, first, refusal);
    };
    indexedimage image;
    if (!readimport(call, name, fits, image)) return TOOL_FAILED;
    cuttiles(image, first);
    return storedocument(file, head, 0, call.has("--colours")) ? TOOL_DONE : TOOL_FAILED;
}

// A map of other programs, by its name: TMX, or the JSON form.
int ismapname(const std::string& name) {
    for (const char* suffix : {".tmx", ".TMX", ".tmj", ".TMJ", ".json", ".JSON"})
        if (endswith(name, suffix)) return 1;
    return 0;
}

} // namespace

int importverb(const invocation& call) {
    const std::string& name = call.operands[0];
    if (ismapname(name)) {
        if (call.has("--map"))
            return usageerror(call.verb, "--map is for pictures; a TMX map always sets the map");
        return importtmx(call);
    }
    int status = TOOL_DONE;
    const int first = tileoption(call, "--at", 0, status);
    if (first < 0) return status;
    if (call.has("--empty") || call.has("--layer"))
        return usageerror(call.verb, "--empty and --layer are for TMX maps");
    return call.has("--map") ? importlevel(call, first) : importtiles(call, first);
}
