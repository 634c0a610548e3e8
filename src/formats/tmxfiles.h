// What the TMX and the JSON map readers share: the files' text, paths
// beside a file, colour keys and tilesets in either form.
#pragma once

#include "formats/tmxread.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The whole file, a UTF-8 byte order mark left out. 1, or 0 with the
// reason in error.
int readmaptext(const std::string& path, std::string& text, std::string& error);

// The cells of all layers together: 87 layers of the largest map, 16 MiB
// of tile ids. A compressed layer of one tile id takes a few hundred bytes.
inline constexpr std::size_t mostlayercells = std::size_t{1} << 22;

// 1 when the map's first layers layers (of its size each) hold no more
// cells than that, else 0 with the reason in error.
int layersfit(const tmxlevel& level, std::size_t layers, std::string& error);

// 1 when the text is JSON rather than XML: "{" first, after blanks.
int isjsontext(const std::string& text);

// relative as a path from the working folder, seen from the file at path.
std::string besides(const std::string& path, const std::string& relative);

// The name in double quotes, as messages show it.
std::string quoted(const std::string& name);

// "ff00ff" or "#ff00ff" as 0xFF00FF; -1 when it is not six hexadecimal digits.
long colourkey(const std::string& text);

// The tileset file at path, TSX or JSON, into set (its firstgid kept).
// 1, or 0 with the reason in error, which names the file. In
// tilesetread.cpp, with the tileset readers of both forms.
int readtilesetfile(const std::string& path, maptileset& set, std::string& error);

// The checks every tileset gets once read: tile sizes and counts that are
// whole numbers, a picture named. 1, or 0 with the reason.
int checktileset(const maptileset& set, std::string& error);

// A whole-number field of a map, tileset or layer, by its key: fallback
// when there is none, -1 when it is not a number from 0 to 999999999.
using numberfield = std::function<long(const char* key, long fallback)>;

// The map's own fields, in either form: orthogonal, not infinite, its size
// and tile size whole numbers above 0 (into level), then check asked with
// its size. 1, or 0 with the reason in error.
int readmaphead(const std::string& orientation, bool infinite, const numberfield& number,
                const sizecheck& check, tmxlevel& level, std::string& error);

// A tileset entry's firstgid, a whole number from 1 on (1 when it has none).
int readfirstgid(const numberfield& number, maptileset& set, std::string& error);

// A tileset's own fields (not firstgid) after its name: image is its
// picture as the file names it (null for a collection of separate
// pictures), key its colour key as written (null when it has none). Ends
// with checktileset. 1, or 0 with the reason in error.
int readtilesetfields(const std::string& path, const numberfield& number, const std::string* image,
                      const std::string* key, maptileset& set, std::string& error);

// 1 when the layer's width and height, where it gives them, are the map's.
int layerismapsize(const numberfield& number, const tmxlevel& level, const std::string& name,
                   std::string& error);

// 1 when a layer's cells number count, else 0 with the reason.
int layerholds(const std::vector<std::uint32_t>& gids, std::size_t count, std::string& error);

// The warning that names the layers of other kinds, when there are some.
void warnleftout(const std::vector<std::string>& left, tmxlevel& level);

// The JSON forms: a map (tmjread.cpp), and a tileset, firstgid kept
// (tilesetread.cpp).
int readjsonmap(const std::string& path, const std::string& text, tmxlevel& level,
                const sizecheck& check, std::string& error);
int readjsontileset(const std::string& path, const std::string& text, maptileset& set,
                    std::string& error);
