/*
 * Writes data files with known tiles and map cells, and reads the map section back. datafile and
 * savedmap rely on one layout: a 16-byte header, then tiles and map, each led by a fixed-width
 * text head. savedmap skips the tiles when the header has a T.
 */
#include "support/mapfiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace mapfiles {

// Column 3 of row 2 gives 18; one step along a row adds 1 and one step down adds 7, until the
// value wraps after 250.
int pattern(int col, int row) {
    return 1 + (col + 7 * row) % 250;
}

std::string datafile(int tilesize, int cols, int rows, const cellfn& cell) {
    std::string file = std::string("MOSARIX\x01\x01", 9) + '\0' + "TMX***";
    char head[32];
    std::snprintf(head, sizeof head, "TILES%-3d%-3d%-3d*", tilesize, tilesize, 256);
    file += head;
    for (int t = 0; t < 256; ++t)
        file.append(static_cast<std::size_t>(tilesize * tilesize), static_cast<char>(t));
    std::snprintf(head, sizeof head, "MAP%-4d%-4d*", cols, rows);
    file += head;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            file += static_cast<char>(cell(c, r));
    return file;
}

Map savedmap(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Map map;
    if (file.size() < 16 || file[11] != 'M') return map;
    std::size_t at = 16;
    if (file[10] == 'T') {
        int width = 0;
        int height = 0;
        int count = 0;
        if (std::sscanf(file.c_str() + at, "TILES%3d%3d%3d *", &width, &height, &count) != 3)
            return map;
        // The head is 15 bytes: 256 tiles of 16 x 16 move at from 16 to 65567.
        at += 15 + static_cast<std::size_t>(width * height * count);
    }
    int cols = 0;
    int rows = 0;
    if (at >= file.size() || std::sscanf(file.c_str() + at, "MAP%4d%4d *", &cols, &rows) != 2)
        return map;
    at += 12;
    const std::size_t cells = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
    // Checked before the result is filled, so a map cut short comes back with cols 0.
    if (file.size() < at + cells) return map;
    map.cols = cols;
    map.rows = rows;
    map.cells.assign(file.begin() + static_cast<std::ptrdiff_t>(at),
                     file.begin() + static_cast<std::ptrdiff_t>(at + cells));
    return map;
}

void writefile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace mapfiles
