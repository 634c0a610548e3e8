// Maps and tilesets in their JSON form, read into the same records as TMX.
#include "formats/layerdata.h"
#include "formats/tilesetread.h"
#include "formats/tmxfiles.h"

#include <cmath>

namespace {

// Only a boolean false hides a layer; a member that is missing or of another type leaves it shown.
int shows(const jsonvalue& object) {
    const jsonvalue* value = object.member("visible");
    return value == nullptr || value->type != jsonvalue::boolean || value->truth;
}

int jsontilesetentry(const std::string& mappath, const jsonvalue& entry, maptileset& set,
                     std::string& error) {
    // The firstgid stands in the map's entry even when the tileset has its own file, so it is read
    // before the two ways part; neither of them changes it.
    if (!readfirstgid(numbers(entry), set, error)) return 0;
    const std::string source = textof(entry, "source");
    // The tileset file is looked up from the map's folder. An entry with no source, or an empty
    // one, is taken as embedded, and its picture is then looked up from the map.
    if (!source.empty()) return readtilesetfile(besides(mappath, source), set, error);
    return jsontilesetfields(mappath, entry, set, error);
}

int layergids(const jsonvalue& layer, const tmxlevel& level, std::vector<std::uint32_t>& gids,
              std::string& error) {
    const std::string name = quoted(textof(layer, "name"));
    // The size is settled first, since the count of cells below is worked out from the map's
    // columns and rows, not from the layer's own.
    if (!layerismapsize(numbers(layer), level, name, error)) return 0;
    if (layer.member("chunks") != nullptr) {
        error = "the layer is stored in chunks, as in an infinite map";
        return 0;
    }
    const jsonvalue* data = layer.member("data");
    const std::size_t count = static_cast<std::size_t>(level.columns) * level.rows;
    // Data in a string is encoded, and base64 is assumed when the layer does not name an encoding.
    // Data in an array holds plain numbers and is read further down.
    if (data != nullptr && data->type == jsonvalue::string) {
        const std::string encoding = textof(layer, "encoding");
        return decodelayer(data->text, encoding.empty() ? "base64" : encoding,
                           textof(layer, "compression"), count, gids, error);
    }
    if (data == nullptr || data->type != jsonvalue::array) {
        error = "the layer " + name + " has no data";
        return 0;
    }
    for (const jsonvalue& cell : data->items) {
        // The cell must fit an unsigned 32-bit value, flip bits included: 4294967295 passes,
        // 4294967296, -1 and 1.5 do not. A double holds such whole numbers exactly, so the cast
        // loses nothing.
        if (cell.type != jsonvalue::number || cell.value < 0 || cell.value > 4294967295.0 ||
            std::floor(cell.value) != cell.value) {
            error = "the layer " + name + " holds a cell that is not a number below 2^32";
            return 0;
        }
        gids.push_back(static_cast<std::uint32_t>(cell.value));
    }
    return layerholds(gids, count, error);
}

// The tile layers in order, groups opened; other kinds named in left when
// they show.
int jsonlayers(const jsonvalue& holder, int visible, tmxlevel& level,
               std::vector<std::string>& left, std::string& error) {
    // A holder without a list of layers adds nothing and is no error; a map left with no tile
    // layer at all is refused later, in readtmx.
    const jsonvalue* layers = holder.member("layers");
    if (layers == nullptr || layers->type != jsonvalue::array) return 1;
    for (const jsonvalue& layer : layers->items) {
        const std::string type = textof(layer, "type");
        // Visibility is handed down: once a group is hidden, seen stays 0 for what it holds,
        // whatever the layers inside say.
        const int seen = visible && shows(layer);
        if (type == "tilelayer") {
            level.layers.push_back({textof(layer, "name"), seen, {}});
            // The layer is added before the test so that size() counts it, and the test comes
            // before the cells are read so that a map over the limit is refused without decoding
            // this layer.
            if (!layersfit(level, level.layers.size(), error) ||
                !layergids(layer, level, level.layers.back().gids, error))
                return 0;
        } else if (type == "group") {
            // The group itself leaves no record; its layers join the same list at the place where
            // it stood.
            if (!jsonlayers(layer, seen, level, left, error)) return 0;
        } else if (seen) {
            left.push_back(quoted(textof(layer, "name")));
        }
    }
    return 1;
}

} // namespace

int readjsonmap(const std::string& path, const std::string& text, tmxlevel& level,
                const sizecheck& check, std::string& error) {
    jsonvalue map;
    if (!readjsonroot(text, "map", map, error)) return 0;
    const jsonvalue* infinite = map.member("infinite");
    // The head is read before the layers because their sizes and cell counts are checked against
    // level.columns and level.rows.
    if (!readmaphead(textof(map, "orientation"),
                     infinite != nullptr && infinite->type == jsonvalue::boolean && infinite->truth,
                     numbers(map), check, level, error))
        return 0;
    if (const jsonvalue* tilesets = map.member("tilesets")) {
        for (const jsonvalue& entry : tilesets->items) {
            // The record is made in place and then filled, so a failure leaves a partly filled one
            // behind. The order is still that of the file; readtmx sorts it.
            level.tilesets.emplace_back();
            if (!jsontilesetentry(path, entry, level.tilesets.back(), error)) return 0;
        }
    }
    std::vector<std::string> left;
    if (!jsonlayers(map, 1, level, left, error)) return 0;
    warnleftout(left, level);
    return 1;
}
