// The readers and writers of the tiles, map and colours sections.
#include "document/datasections.h"

#include "base/geometry.h"
#include "document/document.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int tilecount = 256;
constexpr int colourcount = 256;
constexpr int colourbytes = 3;

// Moves the stream count bytes forward by reading them, or to its end when
// fewer are left.
void skipbytes(std::FILE* stream, long count) {
    char scratch[4096];
    while (count > 0) {
        std::size_t want = static_cast<std::size_t>(std::min<long>(count, sizeof scratch));
        if (std::fread(scratch, 1, want, stream) != want) return;
        count -= static_cast<long>(want);
    }
}

// Reads n tiles into the tileset; 1 when all were read cleanly.
int readtiles(std::FILE* stream, int n) {
    std::size_t bytes = static_cast<std::size_t>(geometry.tilesize);
    for (int t = 0; t < n; ++t)
        if (std::fread(document.tileset[t], 1, bytes, stream) != bytes || std::ferror(stream))
            return 0;
    return 1;
}

// Reads a map of c x r cells. Until it has them all the map has its
// start-up size.
int readmap(std::FILE* stream, int c, int r) {
    document.mapcols = geometry.mapviewcols;
    document.maprows = geometry.mapviewrows;
    // The map view reads mapviewcols x mapviewrows cells whatever the map's
    // size, so the block never gets smaller than the view.
    std::int32_t block = std::max(c, geometry.mapviewcols) * std::max(r, geometry.mapviewrows);
    if (!setmapblocksize(block)) return 0;
    std::size_t cells = static_cast<std::size_t>(c) * static_cast<std::size_t>(r);
    if (std::fread(document.mapblock, 1, cells, stream) != cells) return 0;
    std::memset(document.mapblock + cells, 0, static_cast<std::size_t>(block) - cells);
    document.mapcols = c;
    document.maprows = r;
    return !std::ferror(stream);
}

} // namespace

int savetiles(std::FILE* stream) {
    int n = std::max(usedtiles(), 1);
    std::size_t bytes = static_cast<std::size_t>(geometry.tilesize);
    std::fprintf(stream, "TILES%-3d%-3d%-3d*", geometry.tilewidth, geometry.tileheight, n);
    for (int t = 0; t < n; ++t)
        if (std::fwrite(document.tileset[t], 1, bytes, stream) != bytes) return 0;
    return !std::ferror(stream);
}

int savemap(std::FILE* stream) {
    std::size_t cells =
        static_cast<std::size_t>(document.mapcols) * static_cast<std::size_t>(document.maprows);
    std::fprintf(stream, "MAP%-4d%-4d*", document.mapcols, document.maprows);
    return std::fwrite(document.mapblock, 1, cells, stream) == cells && !std::ferror(stream);
}

int savecolours(std::FILE* stream) {
    std::fprintf(stream, "COLS%-4d*", colourcount);
    return std::fwrite(document.colourmap, colourbytes, colourcount, stream) == colourcount &&
           !std::ferror(stream);
}

int readtileshead(std::FILE* stream, int& width, int& height, int& count) {
    return std::fscanf(stream, "TILES%3d%3d%3d *", &width, &height, &count) == 3 &&
           !std::ferror(stream);
}

int readtilessection(std::FILE* stream, int skip, int& touched) {
    touched = 0;
    int w = 0;
    int h = 0;
    int n = 0;
    if (!readtileshead(stream, w, h, n)) return 0;
    if (w <= 0 || h <= 0 || n < 0) return 0;
    long body = static_cast<long>(w) * h * n;
    // A skipped section only has to be passed: if it is cut short, the
    // section after it fails instead.
    if (skip) {
        skipbytes(stream, body);
        return 1;
    }
    if (n > tilecount) {
        skipbytes(stream, body);
        return 0;
    }
    if (w != geometry.tilewidth || h != geometry.tileheight) {
        skipbytes(stream, body);
        return SECTION_WRONGSIZE;
    }
    int read = readtiles(stream, n);
    touched = n > 0;
    return read && !std::ferror(stream);
}

int loadmap(std::FILE* stream, int skip) {
    int c = 0;
    int r = 0;
    if (std::fscanf(stream, "MAP%4d%4d *", &c, &r) != 2 || std::ferror(stream)) return 0;
    if (c <= 0 || r <= 0) return 0;
    long cells = static_cast<long>(c) * r;
    if (cells > maxmapcells) return 0;
    if (skip) {
        skipbytes(stream, cells);
        return 1;
    }
    int result = readmap(stream, c, r);
    return result;
}

int readcolourssection(std::FILE* stream, int skip, int& touched) {
    touched = 0;
    int n = 0;
    if (std::fscanf(stream, "COLS%4d *", &n) != 1) return 0;
    n = std::min(n, colourcount);
    if (std::ferror(stream) || n < 0) return 0;
    touched = 1;
    if (skip) {
        skipbytes(stream, static_cast<long>(colourbytes) * n);
        return 1;
    }
    std::size_t want = static_cast<std::size_t>(n);
    return std::fread(document.colourmap, colourbytes, want, stream) == want &&
           !std::ferror(stream);
}
