// The map as a TMX map: one orthogonal tile layer in CSV, tile n as global
// tile id n + 1, and an embedded tileset whose picture is a tile sheet file.
#pragma once

#include <cstdio>
#include <string>

// The sheet: its file name relative to the map's folder, its size in
// pixels and its columns of tiles; it holds all 256 tiles.
struct tmxtileset {
    std::string image;
    int width;
    int height;
    int columns;
};

// Writes the document's map. 1 when the stream's error indicator is clear.
int writetmx(std::FILE* stream, const tmxtileset& sheet);
