// The text of the C-source export.
#include <algorithm>

#include "document/document.h"
#include "document/exporttext.h"

namespace {

constexpr int lasttile = 255;
constexpr int colourcount = 256;

void exportrow(std::FILE* stream, const std::uint8_t* row, int count) {
    for (int x = 0; x < count - 1; ++x) {
        std::fprintf(stream, "%3d,", row[x]);
    }
    std::fprintf(stream, "%3d}", row[count - 1]);
}

} // namespace

void exportcomment(std::FILE* stream) {
    std::fputs("/**********************************************\n", stream);
    std::fputs("* created using MOSARIX version 1.1      \n", stream);
    std::fprintf(stream, "%-47s\n", "* tiles, map and colours as C source text");
    std::fputs("**********************************************/\n", stream);
}

int tilesexport(std::FILE* stream) {
    int n = std::max(usedtiles(), 1);
    std::fprintf(stream,
                 "/* definition of the set of tiles... */\n"
                 "#define numtiles   %d\n"
                 "#define tilewidth  %d\n"
                 "#define tileheight %d\n"
                 "static unsigned char\n"
                 "    MSRX_tiles[numtiles][tilewidth][tileheight] = {\n",
                 n, tilewidth, tileheight);
    for (int t = 0; t < n; ++t) {
        std::fprintf(stream, "    /* tile #%03d */\n       {{", t);
        for (int y = 0; y < tileheight; ++y) {
            if (y > 0) {
                std::fputs(",\n        {", stream);
            }
            exportrow(stream, tileset[t] + y * tilewidth, tilewidth);
        }
        std::fputs("}", stream);
        if (t < lasttile) {
            std::fputs(",\n", stream);
        }
    }
    std::fputs("};\n\n", stream);
    return !std::ferror(stream);
}

int mapexport(std::FILE* stream) {
    std::fprintf(stream,
                 "\n/* map */\n"
                 "#define numrows %3d\n"
                 "#define numcols %3d\n"
                 "static unsigned char MSRX_map[numrows][numcols] = {\n",
                 maprows, mapcols);
    for (int r = 0; r < maprows; ++r) {
        std::fprintf(stream, "    /* Row #%3d */ {", r);
        exportrow(stream, mapblock + r * mapcols, mapcols);
        std::fputs(r < maprows - 1 ? ",\n" : "};\n\n", stream);
    }
    return !std::ferror(stream);
}

int coloursexport(std::FILE* stream) {
    std::fputs("\n/* colourmap (r,g,b) */\n"
               "#define numcolours 256\n"
               "static struct {char r,g,b;} MSRX_colours[numcolours] = {\n",
               stream);
    for (int i = 0; i < colourcount; ++i) {
        std::fprintf(stream, "    /* Colour #%3d */ {%2d,%2d,%2d}", i,
                     static_cast<signed char>(colourmap[i][0]),
                     static_cast<signed char>(colourmap[i][1]),
                     static_cast<signed char>(colourmap[i][2]));
        if (i < colourcount - 1) {
            std::fputs(",\n", stream);
        }
    }
    std::fputs("};\n\n", stream);
    return !std::ferror(stream);
}
