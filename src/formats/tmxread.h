// Reading a TMX map of other programs: one orthogonal tile layer over one
// tileset whose tiles are cut from one picture, embedded in the map or in
// an external TSX file.
#pragma once

#include "formats/png.h"

#include <cstdint>
#include <string>
#include <vector>

struct tmxlevel {
    int columns = 0; // the map's size in cells
    int rows = 0;
    int tilewidth = 0; // the map's tile size
    int tileheight = 0;
    std::vector<std::uint32_t> gids; // row by row; 0 an empty cell

    std::uint32_t firstgid = 1;
    int settilewidth = 0; // the tileset's tile size
    int settileheight = 0;
    int tilecount = 0;  // 0 when the tileset does not say
    int setcolumns = 0; // 0 when the tileset does not say
    int spacing = 0;
    int margin = 0;
    std::string image; // the tileset's picture, as a path from the working folder

    std::vector<std::string> warnings; // what was left out, for the user
};

// Reads the map at path. check is asked with the map's size before its
// cells are decoded. 1, or 0 with the reason in error.
int readtmx(const std::string& path, tmxlevel& level, const sizecheck& check, std::string& error);
