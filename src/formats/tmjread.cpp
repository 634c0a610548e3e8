// Maps and tilesets in their JSON form, read into the same records as TMX.
#include "formats/json.h"
#include "formats/layerdata.h"
#include "formats/tmxfiles.h"

#include <cmath>

namespace {

// The whole number in the member; fallback when there is none. -1 when it
// is not a number from 0 to 999999999.
long number(const jsonvalue& object, const char* key, long fallback) {
    const jsonvalue* value = object.member(key);
    if (value == nullptr) return fallback;
    if (value->type != jsonvalue::number || value->value < 0 || value->value > 999999999 ||
        std::floor(value->value) != value->value)
        return -1;
    return static_cast<long>(value->value);
}

std::string textof(const jsonvalue& object, const char* key) {
    const jsonvalue* value = object.member(key);
    return value != nullptr && value->type == jsonvalue::string ? value->text : "";
}

int shows(const jsonvalue& object) {
    const jsonvalue* value = object.member("visible");
    return value == nullptr || value->type != jsonvalue::boolean || value->truth;
}

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

numberfield numbers(const jsonvalue& object) {
    return [&object](const char* key, long fallback) { return number(object, key, fallback); };
}

// The document in text, whose root is an object of the type ("map" or
// "tileset"). 1, or 0 with the reason in error.
int readjsonroot(const std::string& text, const char* type, jsonvalue& root, std::string& error) {
    std::string problem;
    if (!parsejson(text, root, problem)) {
        error = "not well-formed JSON (" + problem + ")";
        return 0;
    }
    if (root.type != jsonvalue::object || textof(root, "type") != type) {
        error = "not a JSON ";
        error += type;
        error += " (it has no \"type\": \"";
        error += type;
        error += "\")";
        return 0;
    }
    return 1;
}

int jsontilesetfields(const std::string& path, const jsonvalue& tileset, maptileset& set,
                      std::string& error) {
    set.name = textof(tileset, "name");
    const std::string source = textof(tileset, "image");
    // A key that is not a string has no text: it is refused as such.
    const jsonvalue* key = tileset.member("transparentcolor");
    return readtilesetfields(path, numbers(tileset),
                             tileset.member("image") == nullptr ? nullptr : &source,
                             key == nullptr ? nullptr : &key->text, set, error);
}

int jsontilesetentry(const std::string& mappath, const jsonvalue& entry, maptileset& set,
                     std::string& error) {
    if (!readfirstgid(numbers(entry), set, error)) return 0;
    const std::string source = textof(entry, "source");
    if (!source.empty()) return readtilesetfile(besides(mappath, source), set, error);
    return jsontilesetfields(mappath, entry, set, error);
}

int layergids(const jsonvalue& layer, const tmxlevel& level, std::vector<std::uint32_t>& gids,
              std::string& error) {
    const std::string name = quoted(textof(layer, "name"));
    if (!layerismapsize(numbers(layer), level, name, error)) return 0;
    if (layer.member("chunks") != nullptr) {
        error = "the layer is stored in chunks, as in an infinite map";
        return 0;
    }
    const jsonvalue* data = layer.member("data");
    const std::size_t count = static_cast<std::size_t>(level.columns) * level.rows;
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
    const jsonvalue* layers = holder.member("layers");
    if (layers == nullptr || layers->type != jsonvalue::array) return 1;
    for (const jsonvalue& layer : layers->items) {
        const std::string type = textof(layer, "type");
        const int seen = visible && shows(layer);
        if (type == "tilelayer") {
            level.layers.push_back({textof(layer, "name"), seen, {}});
            if (!layersfit(level, level.layers.size(), error) ||
                !layergids(layer, level, level.layers.back().gids, error))
                return 0;
        } else if (type == "group") {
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
    if (!readmaphead(textof(map, "orientation"),
                     infinite != nullptr && infinite->type == jsonvalue::boolean && infinite->truth,
                     numbers(map), check, level, error))
        return 0;
    if (const jsonvalue* tilesets = map.member("tilesets")) {
        for (const jsonvalue& entry : tilesets->items) {
            level.tilesets.emplace_back();
            if (!jsontilesetentry(path, entry, level.tilesets.back(), error)) return 0;
        }
    }
    std::vector<std::string> left;
    if (!jsonlayers(map, 1, level, left, error)) return 0;
    warnleftout(left, level);
    return 1;
}

int readjsontileset(const std::string& path, const std::string& text, maptileset& set,
                    std::string& error) {
    jsonvalue tileset;
    if (!readjsonroot(text, "tileset", tileset, error)) return 0;
    return jsontilesetfields(path, tileset, set, error);
}
