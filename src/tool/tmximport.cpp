// import LEVEL.tmx FILE: a map of other programs with its tilesets. The
// visible tile layers are drawn over each other as the map's program draws
// them (flipped tiles flipped, keyed-out and transparent pixels showing what
// is below, colour 0 where nothing is), and the cells of that picture are
// taken as import --map takes a level's: each distinct tile stored once.
#include "base/geometry.h"
#include "document/document.h"
#include "formats/tmxread.h"
#include "tool/documentio.h"
#include "tool/importpicture.h"
#include "tool/importsteps.h"
#include "tool/levelimport.h"
#include "tool/verbs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A tileset picture holds at most this many tiles' pixels.
constexpr long largestsheet = 65536;

std::string sizetext(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// " \"name\"" when the map has more than one tileset to tell apart, else "".
std::string whichset(const tmxlevel& level, const maptileset& set) {
    std::string text;
    if (level.tilesets.size() < 2) return text;
    text += " \"";
    text += set.name;
    text += '"';
    return text;
}

std::string cellat(std::size_t i, int columns) {
    return "column " + std::to_string(i % static_cast<std::size_t>(columns)) + ", row " +
           std::to_string(i / static_cast<std::size_t>(columns));
}

// A tileset that the layers use, with its picture in colour-map indices.
struct sheet {
    const maptileset* set = nullptr;
    importedpicture picture;
    int columns = 0;
    int count = 0;
};

// The layers to draw: the one named, or every visible one.
int chooselayers(const tmxlevel& level, const invocation& call,
                 std::vector<const tmxlayer*>& chosen, std::string& error) {
    if (call.has("--layer")) {
        const std::string& wanted = call.options.at("--layer");
        std::string names;
        for (const tmxlayer& layer : level.layers) {
            if (layer.name == wanted) {
                chosen.push_back(&layer);
                return 1;
            }
            names += (names.empty() ? "" : ", ") + quoted(layer.name);
        }
        error = "the map has no tile layer " + quoted(wanted) + " (its tile layers: " + names + ")";
        return 0;
    }
    for (const tmxlayer& layer : level.layers)
        if (layer.visible) chosen.push_back(&layer);
    if (chosen.empty()) {
        error = "every tile layer of the map is hidden";
        return 0;
    }
    return 1;
}

// The tilesets the chosen layers use, each gid checked to be in one.
int usedtilesets(const tmxlevel& level, const std::vector<const tmxlayer*>& layers,
                 std::vector<sheet>& sheets, std::string& error) {
    std::vector<int> used(level.tilesets.size(), 0);
    for (const tmxlayer* layer : layers) {
        for (std::size_t i = 0; i < layer->gids.size(); ++i) {
            const std::uint32_t gid = layer->gids[i];
            if (gid == 0) continue;
            const maptileset* set = tilesetof(level, gid);
            if (set == nullptr) {
                error = "the cell at " + cellat(i, level.columns) + " holds tile id " +
                        std::to_string(gid & ~GID_FLAGS) + ", which is in no tileset";
                return 0;
            }
            used[static_cast<std::size_t>(set - level.tilesets.data())] = 1;
        }
    }
    for (std::size_t k = 0; k < level.tilesets.size(); ++k) {
        if (!used[k]) continue;
        sheet one;
        one.set = &level.tilesets[k];
        sheets.push_back(std::move(one));
    }
    return 1;
}

int checktilesizes(const tmxlevel& level, const std::vector<sheet>& sheets, std::string& error) {
    const maptileset* odd = nullptr;
    for (const sheet& s : sheets)
        if (s.set->tilewidth != geometry.tilewidth || s.set->tileheight != geometry.tileheight)
            odd = s.set;
    if (odd == nullptr && level.tilewidth == geometry.tilewidth &&
        level.tileheight == geometry.tileheight)
        return 1;
    const maptileset* shown = odd != nullptr   ? odd
                              : sheets.empty() ? &level.tilesets[0]
                                               : sheets[0].set;
    error = "the map's tiles are " + sizetext(level.tilewidth, level.tileheight) +
            " and its tileset" + whichset(level, *shown) + "'s " +
            sizetext(shown->tilewidth, shown->tileheight) + ", not the data file's " +
            sizetext(geometry.tilewidth, geometry.tileheight);
    return 0;
}

// The tileset pictures read into the sheets, their columns and counts found.
int readsheets(const invocation& call, std::vector<sheet>& sheets) {
    std::vector<picturesource> sources;
    for (const sheet& s : sheets)
        sources.push_back({s.set->image, s.set->transparent});
    std::string refusal;
    const auto fits = [&](int width, int height) -> const char* {
        if (static_cast<long long>(width) * height <=
            static_cast<long long>(largestsheet) * geometry.tilewidth * geometry.tileheight)
            return nullptr;
        refusal = "the tileset's picture (" + sizetext(width, height) + ") is larger than " +
                  std::to_string(largestsheet) + " tiles";
        return refusal.c_str();
    };
    for (const picturesource& source : sources)
        if (!readablefile(source.name)) return 0;
    colourchoice colours = colourchoiceof(call);
    colours.tiles = 1;
    std::vector<importedpicture> pictures;
    std::vector<std::pair<std::string, std::string>> warnings;
    std::string failedname;
    std::string error;
    if (!readimportpictures(sources, colours, fits, pictures, warnings, failedname, error)) {
        failed(failedname, error);
        return 0;
    }
    for (const auto& [name, warning] : warnings)
        warn(name, warning);
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        sheet& s = sheets[k];
        s.picture = std::move(pictures[k]);
        const maptileset& set = *s.set;
        const indexedimage& image = s.picture.image;
        // Margins and spacings of up to nine digits: sums in 64 bits, and a
        // count beyond any picture's pixels held at that.
        const long long columns = set.columns > 0 ? set.columns
                                                  : (image.width - 2LL * set.margin + set.spacing) /
                                                        (geometry.tilewidth + 1LL * set.spacing);
        const long long rows = (image.height - 2LL * set.margin + set.spacing) /
                               (geometry.tileheight + 1LL * set.spacing);
        const long long most = static_cast<long long>(image.width) * image.height + 1;
        s.columns = static_cast<int>(columns);
        s.count =
            set.tilecount > 0
                ? set.tilecount
                : static_cast<int>(std::min(std::max(columns, 0LL) * std::max(rows, 0LL), most));
        if (s.columns <= 0 || s.count <= 0) {
            failed(set.image, "the tileset's picture (" + sizetext(image.width, image.height) +
                                  ") holds no whole tile");
            return 0;
        }
    }
    return 1;
}

// Where tile k of the sheet lies in its picture; 0 when not wholly inside.
int tilespot(const sheet& s, int k, int& x, int& y) {
    const long long left =
        s.set->margin + 1LL * (k % s.columns) * (geometry.tilewidth + 1LL * s.set->spacing);
    const long long top =
        s.set->margin + 1LL * (k / s.columns) * (geometry.tileheight + 1LL * s.set->spacing);
    if (left + geometry.tilewidth > s.picture.image.width ||
        top + geometry.tileheight > s.picture.image.height)
        return 0;
    x = static_cast<int>(left);
    y = static_cast<int>(top);
    return 1;
}

const sheet* sheetof(const std::vector<sheet>& sheets, const maptileset* set) {
    for (const sheet& s : sheets)
        if (s.set == set) return &s;
    return nullptr;
}

// Draws one cell's tile into the map's picture at (left, top): flipped as
// its gid says (over the diagonal first, then across, then up and down),
// only the pixels that show.
void drawtile(indexedimage& map, const sheet& s, int x0, int y0, std::uint32_t gid, int left,
              int top) {
    const int across = (gid & GID_FLIPX) != 0;
    const int updown = (gid & GID_FLIPY) != 0;
    const int diagonal = (gid & GID_DIAGONAL) != 0;
    const indexedimage& image = s.picture.image;
    for (int y = 0; y < geometry.tileheight; ++y) {
        std::uint8_t* out = map.row(top + y) + left;
        for (int x = 0; x < geometry.tilewidth; ++x) {
            const int fx = across ? geometry.tilewidth - 1 - x : x;
            const int fy = updown ? geometry.tileheight - 1 - y : y;
            const int sx = diagonal ? fy : fx;
            const int sy = diagonal ? fx : fy;
            const std::size_t at =
                static_cast<std::size_t>(y0 + sy) * static_cast<std::size_t>(image.width) +
                static_cast<std::size_t>(x0 + sx);
            if (s.picture.shown.empty() || s.picture.shown[at]) out[x] = image.pixels[at];
        }
    }
}

// The chosen layers drawn over each other; empty marks the cells that no
// layer fills. 1, or 0 with the reason.
int drawlayers(const tmxlevel& level, const std::vector<const tmxlayer*>& layers,
               const std::vector<sheet>& sheets, indexedimage& map, std::vector<int>& empty,
               std::string& error) {
    map.width = level.columns * geometry.tilewidth;
    map.height = level.rows * geometry.tileheight;
    map.pixels.assign(static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height),
                      0);
    const std::size_t cells = static_cast<std::size_t>(level.columns) * level.rows;
    empty.assign(cells, 1);
    for (const tmxlayer* layer : layers) {
        for (std::size_t i = 0; i < cells; ++i) {
            const std::uint32_t gid = layer->gids[i];
            if (gid == 0) continue;
            const sheet& s = *sheetof(sheets, tilesetof(level, gid));
            const std::uint32_t local = (gid & ~GID_FLAGS) - s.set->firstgid;
            int x = 0;
            int y = 0;
            if (local >= static_cast<std::uint32_t>(s.count) ||
                !tilespot(s, static_cast<int>(local), x, y)) {
                error = "the cell at " + cellat(i, level.columns) + " holds tile id " +
                        std::to_string(gid & ~GID_FLAGS) + ", which is not in the tileset" +
                        whichset(level, *s.set);
                return 0;
            }
            const int column = static_cast<int>(i % static_cast<std::size_t>(level.columns));
            const int row = static_cast<int>(i / static_cast<std::size_t>(level.columns));
            drawtile(map, s, x, y, gid, column * geometry.tilewidth, row * geometry.tileheight);
            empty[i] = 0;
        }
    }
    return 1;
}

// The map's cells: the drawn tiles placed as a level's, and, with --empty,
// the empty cells that tile, which no drawn tile then takes. An --empty
// that --at puts among the new tiles is refused.
int mapcells(const invocation& call, const tmxlevel& level, const indexedimage& map,
             const std::vector<int>& empty, int first, int emptytile,
             std::vector<std::uint8_t>& cells, std::string& error) {
    const int named = call.has("--empty");
    const int clashes = named && call.has("--at");
    tileplacing how;
    how.first = first;
    how.reserved = named && !clashes ? emptytile : -1;
    how.what = "the map";
    how.leaveout = named ? &empty : nullptr;
    std::vector<int> stored;
    if (!placetiles(map, level.columns, level.rows, how, cells, stored, error)) return 0;
    if (clashes && std::find(stored.begin(), stored.end(), emptytile) != stored.end()) {
        error = "--empty " + std::to_string(emptytile) + " is one of the tiles " +
                std::to_string(stored.front()) + " to " + std::to_string(stored.back()) +
                " that the map's " + std::to_string(stored.size()) + " new tiles take from --at " +
                std::to_string(first);
        return 0;
    }
    if (named)
        for (std::size_t i = 0; i < empty.size(); ++i)
            if (empty[i]) cells[i] = static_cast<std::uint8_t>(emptytile);
    return 1;
}

} // namespace

int importtmx(const invocation& call) {
    int status = TOOL_DONE;
    const int first = tileoption(call, "--at", 0, status);
    const int emptytile = tileoption(call, "--empty", 0, status);
    if (first < 0 || emptytile < 0) return status;
    const std::string& name = call.operands[0];
    const std::string& file = call.operands[1];
    datafilehead head;
    if (!openimport(file, call.eight, head)) return TOOL_FAILED;
    std::string refusal;
    const auto mapfits = [&](int cols, int rows) { return maprefusal(cols, rows, refusal); };
    tmxlevel level;
    std::string error;
    if (!readablefile(name)) return TOOL_FAILED;
    if (!readtmx(name, level, mapfits, error)) return failed(name, error);
    std::vector<const tmxlayer*> layers;
    std::vector<sheet> sheets;
    if (!chooselayers(level, call, layers, error) || !usedtilesets(level, layers, sheets, error) ||
        !checktilesizes(level, sheets, error))
        return failed(name, error);
    if (!readsheets(call, sheets)) return TOOL_FAILED;
    indexedimage map;
    std::vector<int> empty;
    std::vector<std::uint8_t> cells;
    if (!drawlayers(level, layers, sheets, map, empty, error) ||
        !mapcells(call, level, map, empty, first, emptytile, cells, error))
        return failed(name, error);
    if (!setmap(level.columns, level.rows, cells)) return failed(file, "out of memory");
    if (!storedocument(file, head, 1, call.has("--colours"))) return TOOL_FAILED;
    for (const std::string& warning : level.warnings)
        warn(name, warning);
    return TOOL_DONE;
}
