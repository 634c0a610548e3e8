// What the TMX and the JSON map readers share: the files' text, paths
// beside a file, colour keys and tilesets in either form.
#pragma once

#include "formats/tmxread.h"

#include <cstddef>
#include <string>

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

// "ff00ff" or "#ff00ff" as 0xFF00FF; -1 when it is not six hexadecimal digits.
long colourkey(const std::string& text);

// The tileset file at path, TSX or JSON, into set (its firstgid kept).
// 1, or 0 with the reason in error, which names the file.
int readtilesetfile(const std::string& path, maptileset& set, std::string& error);

// The checks every tileset gets once read: tile sizes and counts that are
// whole numbers, a picture named. 1, or 0 with the reason.
int checktileset(const maptileset& set, std::string& error);

// The JSON forms: a map, and a tileset (firstgid kept).
int readjsonmap(const std::string& path, const std::string& text, tmxlevel& level,
                const sizecheck& check, std::string& error);
int readjsontileset(const std::string& path, const std::string& text, maptileset& set,
                    std::string& error);
