// Reading the maps of other programs: orthogonal tile maps in TMX (XML) or
// in their JSON form, with tilesets embedded or in TSX or JSON files, each
// tileset's tiles cut from one picture.
#pragma once

#include "formats/indexedimage.h"

#include <cstdint>
#include <string>
#include <vector>

// Gid bits that flip a tile: across, up and down, and over its diagonal;
// the fourth turns hexagonal tiles.
inline constexpr std::uint32_t GID_FLIPX = 0x80000000u;
inline constexpr std::uint32_t GID_FLIPY = 0x40000000u;
inline constexpr std::uint32_t GID_DIAGONAL = 0x20000000u;
inline constexpr std::uint32_t GID_FLAGS = 0xF0000000u;

struct maptileset {
    std::string name;
    std::uint32_t firstgid = 1;
    int tilewidth = 0;
    int tileheight = 0;
    int tilecount = 0; // 0 when the tileset does not say
    int columns = 0;   // 0 when the tileset does not say
    int spacing = 0;
    int margin = 0;
    long transparent = -1; // the colour key as 0xRRGGBB, or -1
    std::string image;     // the tileset's picture, as a path from the working folder
};

struct tmxlayer {
    std::string name;
    int visible = 1;                 // 0 when it or a group it is in is hidden
    std::vector<std::uint32_t> gids; // row by row; 0 an empty cell
};

struct tmxlevel {
    int columns = 0; // the map's size in cells
    int rows = 0;
    int tilewidth = 0; // the map's tile size
    int tileheight = 0;
    std::vector<maptileset> tilesets; // by firstgid, lowest first
    std::vector<tmxlayer> layers;     // the tile layers, lowest drawn first

    std::vector<std::string> warnings; // what was left out, for the user
};

// Reads the map at path, as TMX or, when its text starts with "{", as
// JSON. check is asked with the map's size before its cells are decoded.
// 1, or 0 with the reason in error (naming any file other than path that
// it comes from).
int readtmx(const std::string& path, tmxlevel& level, const sizecheck& check, std::string& error);

// The tileset that holds gid (its flip bits cleared), or null.
const maptileset* tilesetof(const tmxlevel& level, std::uint32_t gid);
