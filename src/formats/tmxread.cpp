#include "formats/tmxread.h"

#include "document/regularfile.h"
#include "formats/boundedread.h"
#include "formats/layerdata.h"
#include "formats/tmxfiles.h"
#include "formats/xml.h"

#include <algorithm>
#include <cstdio>

// Maps and tilesets of the largest map are a few megabytes.
constexpr std::size_t largestmaptext = std::size_t{64} << 20;

namespace {

int readdocument(const std::string& text, xmlelement& root, std::string& error) {
    std::string problem;
    if (!parsexml(text, root, problem)) {
        error = "not well-formed XML (" + problem + ")";
        return 0;
    }
    return 1;
}

std::string folderof(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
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

// A gid: a whole number below 2^32, flip bits and all. -1 when it is not.
long long gidnumber(const xmlelement& element) {
    const std::string* text = element.attribute("gid");
    if (text == nullptr) return 0;
    if (text->empty() || text->size() > 10 ||
        text->find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const long long value = std::stoll(*text);
    return value <= 0xFFFFFFFFLL ? value : -1;
}

std::string textof(const xmlelement& element, const char* key) {
    const std::string* text = element.attribute(key);
    return text == nullptr ? "" : *text;
}

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

numberfield numbers(const xmlelement& element) {
    return [&element](const char* key, long fallback) { return number(element, key, fallback); };
}

// The tileset element's own fields (not firstgid).
int xmltileset(const std::string& path, const xmlelement& tileset, maptileset& set,
               std::string& error) {
    set.name = textof(tileset, "name");
    const xmlelement* image = tileset.child("image");
    const std::string source = image == nullptr ? "" : textof(*image, "source");
    return readtilesetfields(path, numbers(tileset), image == nullptr ? nullptr : &source,
                             image == nullptr ? nullptr : image->attribute("trans"), set, error);
}

int readtilesetentry(const std::string& mappath, const xmlelement& entry, maptileset& set,
                     std::string& error) {
    if (!readfirstgid(numbers(entry), set, error)) return 0;
    if (const std::string* source = entry.attribute("source"))
        return readtilesetfile(besides(mappath, *source), set, error);
    return xmltileset(mappath, entry, set, error);
}

// The tile layers in document order, those inside groups included; a
// hidden group hides what it holds. Layers of other kinds are named in
// left when they show.
void tilelayers(const xmlelement& element, int visible, std::vector<tmxlayer>& layers,
                std::vector<const xmlelement*>& elements, std::vector<std::string>& left) {
    for (const xmlelement& child : element.children) {
        const int shows = visible && textof(child, "visible") != "0";
        if (child.name == "layer") {
            layers.push_back({textof(child, "name"), shows, {}});
            elements.push_back(&child);
        } else if (child.name == "group") {
            tilelayers(child, shows, layers, elements, left);
        } else if ((child.name == "objectgroup" || child.name == "imagelayer") && shows) {
            left.push_back(quoted(textof(child, "name")));
        }
    }
}

int readlayer(const xmlelement& layer, const tmxlevel& level, std::vector<std::uint32_t>& gids,
              std::string& error) {
    const std::string name = quoted(textof(layer, "name"));
    if (!layerismapsize(numbers(layer), level, name, error)) return 0;
    const xmlelement* data = layer.child("data");
    if (data == nullptr) {
        error = "the layer " + name + " has no data";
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
        std::size_t bad = 0;
        for (const xmlelement& tile : data->children) {
            if (tile.name != "tile") continue;
            const long long gid = gidnumber(tile);
            if (gid < 0)
                ++bad;
            else
                gids.push_back(static_cast<std::uint32_t>(gid));
        }
        if (bad > 0) {
            error = "the layer " + name + " holds " + std::to_string(bad) +
                    " cells whose gid is not a number below 2^32";
            return 0;
        }
        return layerholds(gids, count, error);
    }
    return decodelayer(data->text, *encoding, textof(*data, "compression"), count, gids, error);
}

int readxmlmap(const std::string& path, const std::string& text, tmxlevel& level,
               const sizecheck& check, std::string& error) {
    xmlelement map;
    if (!readdocument(text, map, error)) return 0;
    if (map.name != "map") {
        error = "not a TMX map (its root is <" + map.name + ">)";
        return 0;
    }
    if (!readmaphead(textof(map, "orientation"), textof(map, "infinite") == "1", numbers(map),
                     check, level, error))
        return 0;
    for (const xmlelement& child : map.children) {
        if (child.name != "tileset") continue;
        level.tilesets.emplace_back();
        if (!readtilesetentry(path, child, level.tilesets.back(), error)) return 0;
    }
    std::vector<const xmlelement*> elements;
    std::vector<std::string> left;
    tilelayers(map, 1, level.layers, elements, left);
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (!layersfit(level, i + 1, error) ||
            !readlayer(*elements[i], level, level.layers[i].gids, error))
            return 0;
    warnleftout(left, level);
    return 1;
}

} // namespace

int readmaptext(const std::string& path, std::string& text, std::string& error) {
    std::FILE* file = readregular(path.c_str());
    if (file == nullptr) {
        error = "cannot be opened";
        return 0;
    }
    const int read = readbounded(file, largestmaptext, text);
    std::fclose(file);
    if (read != BOUNDED_READ) {
        error = read == BOUNDED_TOOLONG
                    ? toolongmessage(largestmaptext, "a map or tileset may have")
                    : "read error";
        return 0;
    }
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return 1;
}

int layersfit(const tmxlevel& level, std::size_t layers, std::string& error) {
    const std::size_t cells = static_cast<std::size_t>(level.columns) * level.rows;
    if (cells == 0 || layers <= mostlayercells / cells) return 1;
    error = "the map's " + std::to_string(layers) + " tile layers hold more than the " +
            std::to_string(mostlayercells) + " cells this reader takes";
    return 0;
}

int isjsontext(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '{';
}

std::string besides(const std::string& path, const std::string& relative) {
    return !relative.empty() && relative[0] == '/' ? relative : folderof(path) + relative;
}

long colourkey(const std::string& text) {
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (digits.size() != 6 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return -1;
    return std::stol(digits, nullptr, 16);
}

int readtilesetfile(const std::string& path, maptileset& set, std::string& error) {
    std::string text;
    std::string problem;
    int read = readmaptext(path, text, problem);
    if (read && isjsontext(text)) {
        read = readjsontileset(path, text, set, problem);
    } else if (read) {
        xmlelement root;
        read = readdocument(text, root, problem);
        if (read && root.name != "tileset") {
            problem = "not a TSX tileset (its root is <" + root.name + ">)";
            read = 0;
        }
        if (read) read = xmltileset(path, root, set, problem);
    }
    if (!read) error = path + ": " + problem;
    return read;
}

int checktileset(const maptileset& set, std::string& error) {
    if (set.tilewidth <= 0 || set.tileheight <= 0 || set.tilecount < 0 || set.columns < 0 ||
        set.spacing < 0 || set.margin < 0) {
        error = "the tileset " + quoted(set.name) +
                "'s tilewidth, tileheight, tilecount, columns, spacing or margin is not a whole "
                "number";
        return 0;
    }
    if (set.image.empty()) {
        error = "the tileset " + quoted(set.name) + " names no picture";
        return 0;
    }
    return 1;
}

int readmaphead(const std::string& orientation, bool infinite, const numberfield& number,
                const sizecheck& check, tmxlevel& level, std::string& error) {
    if (orientation != "orthogonal") {
        error = "the map's orientation is \"" + orientation + "\", not orthogonal";
        return 0;
    }
    if (infinite) {
        error = "the map is infinite";
        return 0;
    }
    level.columns = static_cast<int>(number("width", -1));
    level.rows = static_cast<int>(number("height", -1));
    level.tilewidth = static_cast<int>(number("tilewidth", -1));
    level.tileheight = static_cast<int>(number("tileheight", -1));
    if (level.columns <= 0 || level.rows <= 0 || level.tilewidth <= 0 || level.tileheight <= 0) {
        error = "the map's width, height, tilewidth or tileheight is not a whole number above 0";
        return 0;
    }
    if (const char* refusal = check(level.columns, level.rows)) {
        error = refusal;
        return 0;
    }
    return 1;
}

int readfirstgid(const numberfield& number, maptileset& set, std::string& error) {
    const long firstgid = number("firstgid", 1);
    if (firstgid < 1) {
        error = "a tileset's firstgid is not a number from 1 on";
        return 0;
    }
    set.firstgid = static_cast<std::uint32_t>(firstgid);
    return 1;
}

int readtilesetfields(const std::string& path, const numberfield& number, const std::string* image,
                      const std::string* key, maptileset& set, std::string& error) {
    if (image == nullptr) {
        error = "the tileset " + quoted(set.name) +
                " is a collection of separate pictures, not one picture of tiles";
        return 0;
    }
    set.tilewidth = static_cast<int>(number("tilewidth", -1));
    set.tileheight = static_cast<int>(number("tileheight", -1));
    set.tilecount = static_cast<int>(number("tilecount", 0));
    set.columns = static_cast<int>(number("columns", 0));
    set.spacing = static_cast<int>(number("spacing", 0));
    set.margin = static_cast<int>(number("margin", 0));
    set.image = image->empty() ? "" : besides(path, *image);
    if (key != nullptr) {
        set.transparent = colourkey(*key);
        if (set.transparent < 0) {
            error = "the tileset " + quoted(set.name) + "'s colour key \"" + *key +
                    "\" is not six hexadecimal digits";
            return 0;
        }
    }
    return checktileset(set, error);
}

int layerismapsize(const numberfield& number, const tmxlevel& level, const std::string& name,
                   std::string& error) {
    if (number("width", level.columns) == level.columns &&
        number("height", level.rows) == level.rows)
        return 1;
    error = "the layer " + name + " is not the map's size";
    return 0;
}

int layerholds(const std::vector<std::uint32_t>& gids, std::size_t count, std::string& error) {
    if (gids.size() == count) return 1;
    error = "the layer holds " + std::to_string(gids.size()) + " cells, not the " +
            std::to_string(count) + " of its size";
    return 0;
}

void warnleftout(const std::vector<std::string>& left, tmxlevel& level) {
    if (left.empty()) return;
    std::string names;
    for (std::size_t i = 0; i < left.size(); ++i)
        names += (i > 0 ? ", " : "") + left[i];
    level.warnings.push_back("only tile layers are taken; left out: " + names);
}

int readtmx(const std::string& path, tmxlevel& level, const sizecheck& check, std::string& error) {
    level = tmxlevel{};
    std::string text;
    if (!readmaptext(path, text, error)) return 0;
    const int read = isjsontext(text) ? readjsonmap(path, text, level, check, error)
                                      : readxmlmap(path, text, level, check, error);
    if (!read) return 0;
    if (level.tilesets.empty()) {
        error = "the map has no tileset";
        return 0;
    }
    std::stable_sort(
        level.tilesets.begin(), level.tilesets.end(),
        [](const maptileset& a, const maptileset& b) { return a.firstgid < b.firstgid; });
    if (level.layers.empty()) {
        error = "the map has no tile layer";
        return 0;
    }
    return 1;
}

const maptileset* tilesetof(const tmxlevel& level, std::uint32_t gid) {
    const std::uint32_t id = gid & ~GID_FLAGS;
    const maptileset* found = nullptr;
    for (const maptileset& set : level.tilesets)
        if (set.firstgid <= id) found = &set;
    return found;
}
