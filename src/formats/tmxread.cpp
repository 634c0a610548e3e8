/*
 * Reads a map file into a tmxlevel, taking the XML way or the JSON way by the first character of
 * the text. The XML way parses the whole tree, reads the map's head, then its tilesets, and then
 * its layers in two passes: one lists the tile layers through nested groups, the other decodes
 * their cells. Whichever way was taken, the tilesets are sorted by firstgid at the end, and the
 * lookup of a tile's tileset depends on that order. A step that fails ends the reading with 0 and
 * a reason, and the level may then be partly filled.
 */
#include "formats/tmxread.h"

#include "formats/layerdata.h"
#include "formats/tilesetread.h"
#include "formats/tmxfiles.h"

#include <algorithm>

namespace {

// A gid: a whole number below 2^32, flip bits and all. -1 when it is not.
long long gidnumber(const xmlelement& element) {
    const std::string* text = element.attribute("gid");
    // A tile without a gid is an empty cell, so it counts as 0 and not as an error.
    if (text == nullptr) return 0;
    // Ten digits are allowed because 4294967295 has ten, and they fit a long long. 9999999999
    // passes this test too and is turned down by the comparison below.
    if (text->empty() || text->size() > 10 ||
        text->find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const long long value = std::stoll(*text);
    return value <= 0xFFFFFFFFLL ? value : -1;
}

int readtilesetentry(const std::string& mappath, const xmlelement& entry, maptileset& set,
                     std::string& error) {
    // The firstgid belongs to the map's entry, so it is read here for embedded and separate
    // tilesets alike; readtilesetfile leaves it as it is.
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
        // Only "0" hides a child; a missing attribute leaves it shown. Inside a hidden group
        // visible is already 0, so nothing there can show again.
        const int shows = visible && textof(child, "visible") != "0";
        if (child.name == "layer") {
            // Both lists grow together, so that elements[i] is the source of layers[i]; readxmlmap
            // relies on this to put the cells into the right layer.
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
    // Chunks are refused before the data is read, since their cells stand in the chunk elements
    // and not in data itself.
    if (data->child("chunk") != nullptr) {
        error = "the layer is stored in chunks, as in an infinite map";
        return 0;
    }
    const std::size_t count = static_cast<std::size_t>(level.columns) * level.rows;
    const std::string* encoding = data->attribute("encoding");
    if (encoding == nullptr) {
        // The oldest form: one <tile gid="..."/> a cell.
        std::size_t bad = 0;
        // Bad cells are counted rather than ending the loop, so that the message can give their
        // number. Children with other names are no cells and are passed over.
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
    if (!readxmldocument(text, map, error)) return 0;
    if (map.name != "map") {
        error = "not a TMX map (its root is <" + map.name + ">)";
        return 0;
    }
    // This comes first because the layers are measured against the columns and rows it stores.
    if (!readmaphead(textof(map, "orientation"), textof(map, "infinite") == "1", numbers(map),
                     check, level, error))
        return 0;
    for (const xmlelement& child : map.children) {
        if (child.name != "tileset") continue;
        level.tilesets.emplace_back();
        if (!readtilesetentry(path, child, level.tilesets.back(), error)) return 0;
    }
    // These point into map, which must stay alive and unchanged until the loop below is done.
    std::vector<const xmlelement*> elements;
    std::vector<std::string> left;
    tilelayers(map, 1, level.layers, elements, left);
    // The limit is tested with the layers up to this one, before its cells are decoded: a few
    // bytes of compressed data can stand for a great many cells, so the length of the text is no
    // bound on memory.
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (!layersfit(level, i + 1, error) ||
            !readlayer(*elements[i], level, level.layers[i].gids, error))
            return 0;
    warnleftout(left, level);
    return 1;
}

} // namespace

int readtmx(const std::string& path, tmxlevel& level, const sizecheck& check, std::string& error) {
    // Starts from an empty level, so that layers, tilesets and warnings of an earlier read do not
    // mix with this one.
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
    // tilesetof takes the last tileset that starts at or below an id, which is right only in
    // rising order. The stable sort keeps the file's order among equal firstgids, so the later one
    // is found.
    std::stable_sort(
        level.tilesets.begin(), level.tilesets.end(),
        [](const maptileset& a, const maptileset& b) { return a.firstgid < b.firstgid; });
    if (level.layers.empty()) {
        error = "the map has no tile layer";
        return 0;
    }
    return 1;
}

// The flag bits are cleared first, as they would make the id far too large. With firstgids 1 and
// 257, id 256 gives the first tileset and 300 the second; id 0 gives null. Only the starts are
// compared, not tilecount, so an id past the last tileset's tiles still gives that tileset. The
// pointer is into level.tilesets and holds only while that is unchanged.
const maptileset* tilesetof(const tmxlevel& level, std::uint32_t gid) {
    const std::uint32_t id = gid & ~GID_FLAGS;
    const maptileset* found = nullptr;
    for (const maptileset& set : level.tilesets)
        if (set.firstgid <= id) found = &set;
    return found;
}
