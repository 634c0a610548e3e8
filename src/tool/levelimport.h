// Imports that set the map as well as tiles: a whole level picture cut into
// its distinct tiles (import --map), and a map of other programs with its
// tilesets.
#pragma once

#include "formats/indexedimage.h"
#include "tool/invocation.h"

#include <cstdint>
#include <string>
#include <vector>

// How placetiles numbers the tiles.
struct tileplacing {
    int first = 0;                         // new tiles from this tile on
    int reserved = -1;                     // a tile never written, or -1
    const char* what = "the picture";      // the tiles' source, as the refusal names it
    const std::vector<int>* leaveout = {}; // cells not placed (1), or null
};

// Gives each cell of the picture's cols x rows tiles a number: a tile the
// file already holds that matches it exactly is kept (the lowest of
// equals), and the other distinct tiles are stored, in the order met, in the
// tiles from first on that are neither kept nor reserved, their numbers in
// stored. Cells left out are 0. 1, or 0 with the reason.
int placetiles(const indexedimage& image, int cols, int rows, const tileplacing& how,
               std::vector<std::uint8_t>& cells, std::vector<int>& stored, std::string& error);

// import PICTURE FILE --map [--at TILE] [--colours] [--dither]
int importlevel(const invocation& call, int first);

// import LEVEL.tmx|LEVEL.tmj|LEVEL.json FILE [--at TILE] [--empty TILE]
//        [--layer NAME] [--colours] [--dither]
int importtmx(const invocation& call);
