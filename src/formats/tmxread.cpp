#include "formats/tmxread.h"

#include "document/regularfile.h"
#include "formats/layerdata.h"
#include "formats/xml.h"

#include <cstdio>

namespace {

// Gid bits that flip or rotate a tile.
constexpr std::uint32_t transformbits = 0xF0000000u;

int readtext(const std::string& path, std::string& text, std::string& error) {
    std::FILE* file = readregular(path.c_str());
    if (file == nullptr) {
        error = path + ": cannot be opened";
        return 0;
    }
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    const bool bad = std::ferror(file) != 0;
    std::fclose(file);
    if (bad) {
        error = path + ": read error";
        return 0;
    }
    return 1;
}

int readdocument(const std::string& path, xmlelement& root, std::string& error) {
    std::string text;
    if (!readtext(path, text, error)) return 0;
    std::string problem;
    if (!parsexml(text, root, problem)) {
        error = path + ": not well-formed XML (" + problem + ")";
        return 0;
    }
    return 1;
}

std::string folderof(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string besides(const std::string& path, const std::string& relative) {
    return !relative.empty() && relative[0] == '/' ? relative : folderof(path) + relative;
}

// The whole number in the attribute; fallback when there is none. -1 when
// it is not a number from 0 to 999999999.
long number(const xmlelement& element, const char* key, long fallback) {
    const std::string* text = element.attribute(key);
    if (text == nullptr) return fallback;
    if (text->empty() || text->size() > 9 ||
        text->find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stol(*text);
}

std::string textof(const xmlelement& element, const char* key) {
    const std::string* text = element.attribute(key);
    return text == nullptr ? "" : *text;
}

// The tile layers in document order, those inside groups included.
void tilelayers(const xmlelement& element, std::vector<const xmlelement*>& layers) {
    for (const xmlelement& child : element.children)
        if (child.name == "layer")
            layers.push_back(&child);
        else if (child.name == "group")
            tilelayers(child, layers);
}

std::string layername(const xmlelement& layer) {
    const std::string name = textof(layer, "name");
    return '"' + name + '"';
}

int readtileset(const std::string& mappath, const xmlelement& entry, tmxlevel& level,
                std::string& error) {
    const long firstgid = number(entry, "firstgid", 1);
    if (firstgid < 1) {
        error = "the tileset's firstgid is not a number from 1 on";
        return 0;
    }
    level.firstgid = static_cast<std::uint32_t>(firstgid);
    xmlelement external;
    const xmlelement* tileset = &entry;
    std::string setpath = mappath;
    if (const std::string* source = entry.attribute("source")) {
        setpath = besides(mappath, *source);
        if (!readdocument(setpath, external, error)) return 0;
        if (external.name != "tileset") {
            error = setpath + ": not a TSX tileset (its root is <" + external.name + ">)";
            return 0;
        }
        tileset = &external;
    }
    const xmlelement* image = tileset->child("image");
    if (image == nullptr || image->attribute("source") == nullptr) {
        error = "the tileset is a collection of separate pictures, not one picture of tiles";
        return 0;
    }
    level.settilewidth = static_cast<int>(number(*tileset, "tilewidth", -1));
    level.settileheight = static_cast<int>(number(*tileset, "tileheight", -1));
    level.tilecount = static_cast<int>(number(*tileset, "tilecount", 0));
    level.setcolumns = static_cast<int>(number(*tileset, "columns", 0));
    level.spacing = static_cast<int>(number(*tileset, "spacing", 0));
    level.margin = static_cast<int>(number(*tileset, "margin", 0));
    if (level.settilewidth <= 0 || level.settileheight <= 0 || level.tilecount < 0 ||
        level.setcolumns < 0 || level.spacing < 0 || level.margin < 0) {
        error = "the tileset's tilewidth, tileheight, tilecount, columns, spacing or margin "
                "is not a whole number";
        return 0;
    }
    level.image = besides(setpath, *image->attribute("source"));
    return 1;
}

int readlayer(const xmlelement& layer, tmxlevel& level, std::string& error) {
    if (number(layer, "width", level.columns) != level.columns ||
        number(layer, "height", level.rows) != level.rows) {
        error = "the layer " + layername(layer) + " is not the map's size";
        return 0;
    }
    const xmlelement* data = layer.child("data");
    if (data == nullptr) {
        error = "the layer " + layername(layer) + " has no data";
        return 0;
    }
    if (data->child("chunk") != nullptr) {
        error = "the layer is stored in chunks, as in an infinite map";
        return 0;
    }
    const std::size_t count = static_cast<std::size_t>(level.columns) * level.rows;
    const std::string* encoding = data->attribute("encoding");
    if (encoding == nullptr) {
        // The oldest form: one <tile gid="..."/> a cell.
        for (const xmlelement& tile : data->children) {
            const long gid = number(tile, "gid", 0);
            if (tile.name == "tile" && gid >= 0)
                level.gids.push_back(static_cast<std::uint32_t>(gid));
        }
        if (level.gids.size() != count) {
            error = "the layer holds " + std::to_string(level.gids.size()) +
                    " readable cells, not the " + std::to_string(count) + " of its size";
            return 0;
        }
        return 1;
    }
    return decodelayer(data->text, *encoding, textof(*data, "compression"), count, level.gids,
                       error);
}

// Refuses flipped or rotated tiles, naming the first.
int checkgids(const tmxlevel& level, std::string& error) {
    for (std::size_t i = 0; i < level.gids.size(); ++i) {
        if (level.gids[i] & transformbits) {
            error = "the cell at column " + std::to_string(i % level.columns) + ", row " +
                    std::to_string(i / level.columns) + " holds a flipped or rotated tile";
            return 0;
        }
    }
    return 1;
}

} // namespace

int readtmx(const std::string& path, tmxlevel& level, const sizecheck& check, std::string& error) {
    level = tmxlevel{};
    xmlelement map;
    if (!readdocument(path, map, error)) return 0;
    if (map.name != "map") {
        error = "not a TMX map (its root is <" + map.name + ">)";
        return 0;
    }
    const std::string orientation = textof(map, "orientation");
    if (orientation != "orthogonal") {
        error = "the map's orientation is \"" + orientation + "\", not orthogonal";
        return 0;
    }
    if (textof(map, "infinite") == "1") {
        error = "the map is infinite";
        return 0;
    }
    level.columns = static_cast<int>(number(map, "width", -1));
    level.rows = static_cast<int>(number(map, "height", -1));
    level.tilewidth = static_cast<int>(number(map, "tilewidth", -1));
    level.tileheight = static_cast<int>(number(map, "tileheight", -1));
    if (level.columns <= 0 || level.rows <= 0 || level.tilewidth <= 0 || level.tileheight <= 0) {
        error = "the map's width, height, tilewidth or tileheight is not a whole number above 0";
        return 0;
    }
    if (const char* refusal = check(level.columns, level.rows)) {
        error = refusal;
        return 0;
    }

    std::vector<const xmlelement*> tilesets;
    for (const xmlelement& child : map.children)
        if (child.name == "tileset") tilesets.push_back(&child);
    if (tilesets.size() != 1) {
        error = tilesets.empty() ? "the map has no tileset"
                                 : "the map has " + std::to_string(tilesets.size()) +
                                       " tilesets; only maps of one tileset are taken";
        return 0;
    }
    std::vector<const xmlelement*> layers;
    tilelayers(map, layers);
    if (layers.empty()) {
        error = "the map has no tile layer";
        return 0;
    }
    if (layers.size() > 1) {
        std::string others;
        for (std::size_t i = 1; i < layers.size(); ++i)
            others += (i > 1 ? ", " : "") + layername(*layers[i]);
        level.warnings.push_back("only the first tile layer, " + layername(*layers[0]) +
                                 ", was taken; left out: " + others);
    }
    return readtileset(path, *tilesets[0], level, error) && readlayer(*layers[0], level, error) &&
           checkgids(level, error);
}
