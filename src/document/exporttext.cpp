// The text of the C-source export. Each part is built whole in memory and
// written with one call; the numbers come from a table of their texts.
#include "document/exporttext.h"

#include "base/geometry.h"
#include "base/version.h"
#include "document/document.h"
#include "document/numbertext.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int lasttile = 255;
constexpr int colourcount = 256;

// count values as "%3d," but the last as "%3d}".
void exportrow(textbuffer& text, const std::uint8_t* row, int count) {
    appendpaddedlist(text, row, static_cast<std::size_t>(count));
    // Only the closing brace is written here; the caller has to write the opening one before the
    // row.
    text.append('}');
}

template <typename... values>
void appendformatted(textbuffer& text, const char* format, values... arguments) {
    char line[256];
    // snprintf returns the length the full text would have, or a negative number on an error. The
    // clamp turns 300 into the 255 bytes really in line, and -1 into 0, so append never reads past
    // the buffer.
    const int length = std::snprintf(line, sizeof line, format, arguments...);
    text.append(line, static_cast<std::size_t>(std::clamp(length, 0, int{sizeof line} - 1)));
}

int writetext(std::FILE* stream, const textbuffer& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    // The count from fwrite is not needed: a short write sets the error indicator. The indicator
    // stays set, so a failure in an earlier part makes this one give 0 too.
    return !std::ferror(stream);
}

} // namespace

void exportcomment(std::FILE* stream) {
    std::fputs("/**********************************************\n", stream);
    // The width pads with spaces on the right and cuts nothing. MOSARIX_VERSION must be a string
    // literal, as it is joined to the text before it.
    std::fprintf(stream, "%-41s\n", "* created using MOSARIX version " MOSARIX_VERSION);
    std::fprintf(stream, "%-47s\n", "* tiles, map and colours as C source text");
    std::fputs("**********************************************/\n", stream);
}

int tilesexport(std::FILE* stream) {
    // A wholly blank tileset still exports tile 0, because an array of length 0 is not valid in
    // standard C.
    int n = std::max(usedtiles(), 1);
    // Size estimate: four bytes a pixel (three digits and a separator), 12 for the 11 bytes
    // between rows, and 40 for a tile's heading and end. A tile of 8 by 8 comes to 256 + 96 + 40 =
    // 392.
    textbuffer text(static_cast<std::size_t>(n) *
                        (geometry.tilesize * 4 + geometry.tileheight * 12 + 40) +
                    256);
    appendformatted(text,
                    "/* definition of the set of tiles... */\n"
                    "#define numtiles   %d\n"
                    "#define tilewidth  %d\n"
                    "#define tileheight %d\n"
                    "static unsigned char\n"
                    "    MSRX_tiles[numtiles][tilewidth][tileheight] = {\n",
                    n, geometry.tilewidth, geometry.tileheight);
    for (int t = 0; t < n; ++t) {
        appendformatted(text, "    /* tile #%03d */\n       {{", t);
        for (int y = 0; y < geometry.tileheight; ++y) {
            // The tile's heading has already opened the first row's brace, so only later rows need
            // a separator and a brace of their own.
            if (y > 0) text.append(",\n        {");
            exportrow(text, document.tileset[t] + y * geometry.tilewidth, geometry.tilewidth);
        }
        text.append('}');
        // Every tile but number 255 is followed by a comma. With three tiles one stands before the
        // final brace, which C allows in an initializer.
        if (t < lasttile) text.append(",\n");
    }
    text.append("};\n\n");
    return writetext(stream, text);
}

int mapexport(std::FILE* stream) {
    // The 24 bytes a row cover its 20-byte heading and the four bytes that end the last row.
    textbuffer text(static_cast<std::size_t>(document.maprows) * (document.mapcols * 4 + 24) + 256);
    appendformatted(text,
                    "\n/* map */\n"
                    "#define numrows %3d\n"
                    "#define numcols %3d\n"
                    "static unsigned char MSRX_map[numrows][numcols] = {\n",
                    document.maprows, document.mapcols);
    for (int r = 0; r < document.maprows; ++r) {
        appendformatted(text, "    /* Row #%3d */ {", r);
        exportrow(text, document.mapblock + r * document.mapcols, document.mapcols);
        text.append(r < document.maprows - 1 ? ",\n" : "};\n\n");
    }
    return writetext(stream, text);
}

int coloursexport(std::FILE* stream) {
    textbuffer text(colourcount * 40 + 256);
    text.append("\n/* colourmap (r,g,b) */\n"
                "#define numcolours 256\n"
                "static struct {char r,g,b;} MSRX_colours[numcolours] = {\n");
    for (int i = 0; i < colourcount; ++i) {
        // Colour values run from 0 to 63, so the cast to signed char leaves them as they are; a
        // value of 200 would print as -56.
        appendformatted(text, "    /* Colour #%3d */ {%2d,%2d,%2d}", i,
                        static_cast<signed char>(document.colourmap[i][0]),
                        static_cast<signed char>(document.colourmap[i][1]),
                        static_cast<signed char>(document.colourmap[i][2]));
        if (i < colourcount - 1) text.append(",\n");
    }
    text.append("};\n\n");
    return writetext(stream, text);
}
