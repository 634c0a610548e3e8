#include "tool/levelimport.h"

#include "base/geometry.h"
#include "document/document.h"
#include "formats/tmxread.h"
#include "tool/documentio.h"
#include "tool/importsteps.h"
#include "tool/verbs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int alltiles = 256;

std::string sizetext(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The tile whose top left is at (x, y) of the picture, as bytes.
std::string tileat(const indexedimage& image, int x, int y) {
    std::string tile;
    tile.reserve(static_cast<std::size_t>(tilesize));
    for (int ty = 0; ty < tileheight; ++ty) {
        tile.append(reinterpret_cast<const char*>(image.row(y + ty) + x),
                    static_cast<std::size_t>(tilewidth));
    }
    return tile;
}

void storetile(int n, const std::string& tile) {
    std::memcpy(document.tileset[n], tile.data(), static_cast<std::size_t>(tilesize));
}

// Gives each cell's tile a number: a tile the file already holds that
// matches it exactly is kept (the lowest of equals), and the other distinct
// tiles are stored, in the order met, in the tiles from first on that are
// not kept. 1, or 0 with the reason.
int placetiles(const std::vector<std::string>& celltiles, int first,
               std::vector<std::uint8_t>& cells, std::string& error) {
    std::unordered_map<std::string, int> held; // the file's tiles: content to number
    for (int n = alltiles - 1; n >= 0; --n) {
        held[std::string(reinterpret_cast<const char*>(document.tileset[n]),
                         static_cast<std::size_t>(tilesize))] = n;
    }
    // A cell's code: a kept tile's number, or -1 - k for the k-th new tile.
    std::unordered_map<std::string, int> codes;
    std::vector<const std::string*> fresh;
    std::vector<int> kept(alltiles, 0);
    std::vector<int> cellcodes;
    cellcodes.reserve(celltiles.size());
    for (const std::string& tile : celltiles) {
        auto known = codes.find(tile);
        if (known == codes.end()) {
            auto match = held.find(tile);
            int code = 0;
            if (match != held.end()) {
                code = match->second;
                kept[static_cast<std::size_t>(code)] = 1;
            } else {
                code = -1 - static_cast<int>(fresh.size());
                fresh.push_back(&tile);
            }
            known = codes.emplace(tile, code).first;
        }
        cellcodes.push_back(known->second);
    }
    std::vector<int> newnumber;
    for (int n = first; n < alltiles && newnumber.size() < fresh.size(); ++n)
        if (!kept[static_cast<std::size_t>(n)]) newnumber.push_back(n);
    if (newnumber.size() < fresh.size()) {
        std::size_t free = 0;
        for (int n = first; n < alltiles; ++n)
            free += kept[static_cast<std::size_t>(n)] ? 0 : 1;
        error = "the picture holds " + std::to_string(codes.size()) + " distinct tiles, " +
                std::to_string(fresh.size()) + " of them not in the file, but only " +
                std::to_string(free) + " tiles from tile " + std::to_string(first) +
                " to 255 are free for them";
        return 0;
    }
    for (std::size_t k = 0; k < fresh.size(); ++k)
        storetile(newnumber[k], *fresh[k]);
    cells.clear();
    for (int code : cellcodes) {
        const int n = code >= 0 ? code : newnumber[static_cast<std::size_t>(-1 - code)];
        cells.push_back(static_cast<std::uint8_t>(n));
    }
    return 1;
}

// The picture's whole-tile size and the map it gives, checked.
const char* levelrefusal(int width, int height, std::string& refusal) {
    if (width % tilewidth != 0 || height % tileheight != 0) {
        refusal = "the picture (" + sizetext(width, height) + ") is not made of whole " +
                  sizetext(tilewidth, tileheight) + " tiles";
        return refusal.c_str();
    }
    std::string reason;
    if (maprefusal(width / tilewidth, height / tileheight, reason) != nullptr) {
        refusal = "the picture (" + sizetext(width, height) + ") would be " + reason;
        return refusal.c_str();
    }
    return nullptr;
}

// The tileset's tile k of the picture: its top left, or 0 when it is not
// wholly inside.
int tilespot(const tmxlevel& level, const indexedimage& sheet, int columns, int k, int& x, int& y) {
    x = level.margin + k % columns * (tilewidth + level.spacing);
    y = level.margin + k / columns * (tileheight + level.spacing);
    return x + tilewidth <= sheet.width && y + tileheight <= sheet.height;
}

int tmxtiles(const tmxlevel& level, const indexedimage& sheet, int first, std::string& error) {
    const int step = tilewidth + level.spacing;
    const int columns = level.setcolumns > 0
                            ? level.setcolumns
                            : (sheet.width - 2 * level.margin + level.spacing) / step;
    const int rows =
        (sheet.height - 2 * level.margin + level.spacing) / (tileheight + level.spacing);
    const int count =
        level.tilecount > 0 ? level.tilecount : std::max(columns, 0) * std::max(rows, 0);
    if (columns <= 0 || count <= 0) {
        error = "the tileset's picture (" + sizetext(sheet.width, sheet.height) +
                ") holds no whole tile";
        return -1;
    }
    if (count > alltiles - first) {
        error = "the tileset holds " + std::to_string(count) + " tiles, more than the " +
                std::to_string(alltiles - first) + " from tile " + std::to_string(first) +
                " to 255";
        return -1;
    }
    for (int k = 0; k < count; ++k) {
        int x = 0;
        int y = 0;
        if (!tilespot(level, sheet, columns, k, x, y)) {
            error = "tile " + std::to_string(k) + " of the tileset lies outside its picture (" +
                    sizetext(sheet.width, sheet.height) + ")";
            return -1;
        }
        storetile(first + k, tileat(sheet, x, y));
    }
    return count;
}

} // namespace

int importlevel(const invocation& call, int first) {
    const std::string& name = call.operands[0];
    const std::string& file = call.operands[1];
    datafilehead head;
    if (!openimport(file, call.eight, head)) return TOOL_FAILED;
    std::string refusal;
    const auto fits = [&](int width, int height) { return levelrefusal(width, height, refusal); };
    indexedimage image;
    if (!readimport(call, name, fits, image)) return TOOL_FAILED;
    const int cols = image.width / tilewidth;
    const int rows = image.height / tileheight;
    std::vector<std::string> celltiles;
    celltiles.reserve(static_cast<std::size_t>(cols) * rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            celltiles.push_back(tileat(image, c * tilewidth, r * tileheight));
    std::vector<std::uint8_t> cells;
    std::string error;
    if (!placetiles(celltiles, first, cells, error)) return failed(name, error);
    if (!setmap(cols, rows, cells)) return failed(file, "out of memory");
    return storedocument(file, head, 1, call.has("--colours")) ? TOOL_DONE : TOOL_FAILED;
}

int importtmx(const invocation& call, int first, int empty) {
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
    for (const std::string& warning : level.warnings)
        warn(name, warning);
    if (level.tilewidth != tilewidth || level.tileheight != tileheight ||
        level.settilewidth != tilewidth || level.settileheight != tileheight) {
        return failed(name, "the map's tiles are " + sizetext(level.tilewidth, level.tileheight) +
                                " and its tileset's " +
                                sizetext(level.settilewidth, level.settileheight) +
                                ", not the data file's " + sizetext(tilewidth, tileheight));
    }
    // A tileset of at most 256 tiles has at most 256 of them across or down.
    const auto sheetfits = [&](int width, int height) -> const char* {
        const long across = 2L * level.margin + alltiles * (tilewidth + level.spacing);
        const long down = 2L * level.margin + alltiles * (tileheight + level.spacing);
        if (width <= across && height <= down) return nullptr;
        refusal = "the tileset's picture (" + sizetext(width, height) +
                  ") is wider or taller than 256 tiles";
        return refusal.c_str();
    };
    indexedimage sheet;
    if (!readimport(call, level.image, sheetfits, sheet)) return TOOL_FAILED;
    const int count = tmxtiles(level, sheet, first, error);
    if (count < 0) return failed(level.image, error);
    std::vector<std::uint8_t> cells;
    cells.reserve(level.gids.size());
    for (std::size_t i = 0; i < level.gids.size(); ++i) {
        const std::uint32_t gid = level.gids[i];
        if (gid == 0) {
            cells.push_back(static_cast<std::uint8_t>(empty));
            continue;
        }
        if (gid < level.firstgid || gid - level.firstgid >= static_cast<std::uint32_t>(count)) {
            return failed(name, "the cell at column " + std::to_string(i % level.columns) +
                                    ", row " + std::to_string(i / level.columns) +
                                    " holds tile id " + std::to_string(gid) +
                                    ", which is not in the tileset");
        }
        cells.push_back(static_cast<std::uint8_t>(first + gid - level.firstgid));
    }
    if (!setmap(level.columns, level.rows, cells)) return failed(file, "out of memory");
    return storedocument(file, head, 1, call.has("--colours")) ? TOOL_DONE : TOOL_FAILED;
}
