/*
 * Writes the document's tiles, map and colour map as C text, a header or a source, each built in a
 * textbuffer and then sent to the stream. namesof turns the prefix into the names that
 * declarations and definitions share, and the declarator functions give both the same array types.
 * The document's options choose which tables appear. Both texts read the global document and
 * geometry as they are at the call, so neither may change between writing a header and the source
 * that includes it.
 */
#include "document/linkableexport.h"

#include "base/geometry.h"
#include "document/document.h"
#include "document/exporttext.h"
#include "document/numbertext.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int colourcount = 256;

std::string uppercase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

int isletter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int isidentifierchar(char c) {
    return isletter(c) || (c >= '0' && c <= '9') || c == '_';
}

// The tiles stored, at least one, and with the map every tile it names, so
// that a game may index the tiles with any cell.
int exportedtiles() {
    // C has no arrays of length 0, so a document without stored tiles still exports one.
    int count = std::max(usedtiles(), 1);
    if (document.mapoption) {
        const std::uint8_t* cells = document.mapblock;
        const std::size_t size = static_cast<std::size_t>(document.mapcols) * document.maprows;
        // Tile numbers start at 0, hence the + 1: with 10 tiles stored and a highest cell of 41,
        // 42 tiles are exported. An empty map is skipped because max_element would return the end
        // pointer, which must not be read.
        if (size > 0) count = std::max(count, *std::max_element(cells, cells + size) + 1);
    }
    return count;
}

// The names of one export: PREFIX_NUMTILES, prefix_tiles and the rest.
struct cnames {
    std::string macro;  // "LEVEL_"
    std::string object; // "level_"
};

cnames namesof(const std::string& prefix) {
    return {uppercase(prefix) + "_", prefix + "_"};
}

std::string tilesdeclarator(const cnames& n) {
    return "const unsigned char " + n.object + "tiles[" + n.macro + "NUMTILES][" + n.macro +
           "TILEHEIGHT][" + n.macro + "TILEWIDTH]";
}

std::string mapdeclarator(const cnames& n) {
    return "const unsigned char " + n.object + "map[" + n.macro + "NUMROWS][" + n.macro +
           "NUMCOLS]";
}

std::string coloursdeclarator(const cnames& n) {
    return "const struct " + n.object + "colour " + n.object + "colours[" + n.macro + "NUMCOLOURS]";
}

std::string sizemacro(const cnames& n, const char* name, int value) {
    std::string line = "#define " + n.macro + name;
    // Values line up in one column: with the prefix level, "#define LEVEL_NUMTILES" is 22
    // characters long and is filled to 6 + 20 = 26. A longer name still gets one blank before its
    // value.
    line.resize(std::max<std::size_t>(line.size() + 1, n.macro.size() + 20), ' ');
    return line + std::to_string(value) + "\n";
}

// The sizes, the colour record and the extern declarations.
std::string declarations(const cnames& n) {
    std::string text;
    if (document.tilesoption) {
        text += sizemacro(n, "NUMTILES", exportedtiles());
        text += sizemacro(n, "TILEWIDTH", geometry.tilewidth);
        text += sizemacro(n, "TILEHEIGHT", geometry.tileheight);
    }
    if (document.mapoption) {
        text += sizemacro(n, "NUMROWS", document.maprows);
        text += sizemacro(n, "NUMCOLS", document.mapcols);
    }
    if (document.coloursoption) text += sizemacro(n, "NUMCOLOURS", colourcount);
    text += "\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    if (document.tilesoption) {
        text += "/* tile, pixel row from the top, pixel from the left: a colour index */\n";
        text += "extern " + tilesdeclarator(n) + ";\n";
    }
    if (document.mapoption) {
        text += "/* map row from the top, cell from the left: a tile number */\n";
        text += "extern " + mapdeclarator(n) + ";\n";
    }
    if (document.coloursoption) {
        text += "/* colour-map entry: red, green and blue, 0 to 63 each */\n";
        text += "struct " + n.object + "colour {\n    unsigned char r, g, b;\n};\n";
        text += "extern " + coloursdeclarator(n) + ";\n";
    }
    text += "\n#ifdef __cplusplus\n}\n#endif\n";
    return text;
}

// count must be at least 1: appendpaddedlist reads the value at count - 1, and that unsigned
// subtraction would wrap at 0.
void appendrow(textbuffer& text, const std::uint8_t* row, int count) {
    text.append('{');
    appendpaddedlist(text, row, static_cast<std::size_t>(count));
    text.append('}');
}

// "%3d" for numbers of any size: the row numbers of a large map.
std::string padded(int value) {
    std::string text = std::to_string(value);
    return std::string(text.size() < 3 ? 3 - text.size() : 0, ' ') + text;
}

// before, middle and after, each appended as it is (no temporary joined text).
void appendaround(textbuffer& text, const char* before, const std::string& middle,
                  const char* after) {
    text.append(before);
    text.append(middle);
    text.append(after);
}

void appendtiles(textbuffer& text, const cnames& n) {
    const int count = exportedtiles();
    appendaround(text, "\n", tilesdeclarator(n), " = {\n");
    for (int t = 0; t < count; ++t) {
        appendaround(text, "    /* tile #", padded(t), " */\n    {");
        for (int y = 0; y < geometry.tileheight; ++y) {
            text.append(y > 0 ? ",\n     " : "");
            appendrow(text, document.tileset[t] + y * geometry.tilewidth, geometry.tilewidth);
        }
        text.append(t < count - 1 ? "},\n" : "}\n");
    }
    text.append("};\n");
}

void appendmap(textbuffer& text, const cnames& n) {
    appendaround(text, "\n", mapdeclarator(n), " = {\n");
    for (int r = 0; r < document.maprows; ++r) {
        appendaround(text, "    /* row #", padded(r), " */ ");
        appendrow(text, document.mapblock + r * document.mapcols, document.mapcols);
        text.append(r < document.maprows - 1 ? ",\n" : "\n");
    }
    text.append("};\n");
}

void appendcolours(textbuffer& text, const cnames& n) {
    appendaround(text, "\n", coloursdeclarator(n), " = {\n");
    for (int i = 0; i < colourcount; ++i) {
        appendaround(text, "    /* colour #", padded(i), " */ ");
        appendrow(text, document.colourmap[i], 3);
        text.append(i < colourcount - 1 ? ",\n" : "\n");
    }
    text.append("};\n");
}

// The fwrite count is not needed, since the error indicator stays set once a write to the stream
// has failed.
int writetext(std::FILE* stream, const textbuffer& text) {
    exportcomment(stream);
    std::fwrite(text.data(), 1, text.size(), stream);
    return !std::ferror(stream);
}

} // namespace

// The empty test comes first, as there is no first character to judge otherwise. Keywords pass:
// int gives int_tiles, a valid name.
int cidentifier(const std::string& text) {
    return !text.empty() && (isletter(text[0]) || text[0] == '_') &&
           std::all_of(text.begin(), text.end(), isidentifierchar);
}

std::string prefixfromname(const std::string& file) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    std::string name = file.substr(file.find_last_of('/') + 1);
    const std::size_t dot = name.find('.');
    // Cuts at the first dot, unless the name begins with it: maps/2nd-level.v1.c becomes
    // 2nd-level, then 2nd_level, then msrx_2nd_level.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    for (char& c : name)
        if (!isidentifierchar(c)) c = '_';
    return !name.empty() && isletter(name[0]) ? name : "msrx_" + name;
}

int linkableheader(std::FILE* stream, const std::string& prefix) {
    const cnames n = namesof(prefix);
    const std::string guard = n.macro + "MOSARIX_H";
    textbuffer text(4096);
    text.append("#ifndef " + guard + "\n#define " + guard + "\n\n" + declarations(n) +
                "\n#endif\n");
    return writetext(stream, text);
}

int linkablesource(std::FILE* stream, const std::string& prefix, const std::string& includename) {
    const cnames n = namesof(prefix);
    // An estimate that spares the buffer from growing; if it is too small, room enlarges it. A
    // pixel or cell takes 4 characters, three for the number and a comma. A tile row adds 8: two
    // braces and the 7 characters between rows, less the comma its last pixel lacks.
    textbuffer text(static_cast<std::size_t>(exportedtiles()) *
                        (geometry.tilesize * 4 + geometry.tileheight * 8) +
                    static_cast<std::size_t>(document.maprows) * (document.mapcols * 4 + 24) +
                    16384);
    // Either way the extern declarations come before the definitions. In C++ a const array not
    // declared extern first is local to its file, so a game could not link to it; the colour
    // record must be known by then too.
    text.append(includename.empty() ? declarations(n) : "#include \"" + includename + "\"\n");
    if (document.tilesoption) appendtiles(text, n);
    if (document.mapoption) appendmap(text, n);
    if (document.coloursoption) appendcolours(text, n);
    return writetext(stream, text);
}
