#include "formats/palettes.h"

int writegpl(std::FILE* stream, const std::vector<rgbcolour>& palette, const std::string& name) {
    std::string line = name;
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    std::fprintf(stream, "GIMP Palette\nName: %s\nColumns: 16\n#\n", line.c_str());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        std::fprintf(stream, "%3d %3d %3d\tcolour %zu\n", palette[i][0], palette[i][1],
                     palette[i][2], i);
    }
    return !std::ferror(stream);
}

int writejascpal(std::FILE* stream, const std::vector<rgbcolour>& palette) {
    std::fprintf(stream, "JASC-PAL\r\n0100\r\n%zu\r\n", palette.size());
    for (const rgbcolour& entry : palette) {
        std::fprintf(stream, "%d %d %d\r\n", entry[0], entry[1], entry[2]);
    }
    return !std::ferror(stream);
}
