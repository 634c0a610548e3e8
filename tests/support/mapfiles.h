// Data files for map tests: tiles whose every pixel is their own number, so
// that a cell's colour on the screen tells its tile, and a map of known cells;
// and the map read back from a saved file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mapfiles {

using cellfn = std::function<int(int col, int row)>;

// A tile number for every cell, different from its neighbours' and never 0.
int pattern(int col, int row);

// Header, all 256 tiles (tile n filled with colour n) and a cols x rows map.
std::string datafile(int tilesize, int cols, int rows, const cellfn& cell);

struct Map {
    int cols = 0; // 0: the file has no map section
    int rows = 0;
    std::vector<std::uint8_t> cells; // row by row
    int at(int col, int row) const {
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
                     static_cast<std::size_t>(col)];
    }
};

// The map section of the data file at path.
Map savedmap(const std::string& path);

// Writes bytes to the file at path.
void writefile(const std::string& path, const std::string& bytes);

} // namespace mapfiles
