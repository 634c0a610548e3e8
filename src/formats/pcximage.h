// A PCX picture decoded into memory, for uses without the display.
#pragma once

#include "formats/pcxdecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

struct pcximage {
    pcxfileheader header{};
    int width = 0;
    int height = 0;
    // width x height colour indices, row by row; 0 where a file cut short
    // left no value.
    std::vector<std::uint8_t> indices;
    // How many pixels of the picture the data gave: width x height unless
    // the file ends inside its pixel data.
    long decoded = 0;
    // 256 entries of red, green, blue, 0..63; all 0 unless the result is PCX_OK.
    std::uint8_t palette[PCX_PALETTEBYTES] = {};
};

// The same results as readpcx; width, height and indices are filled
// whenever the pixel data was decoded (PCX_OK, PCX_NOPALETTE, PCX_READERROR).
int decodepcximage(std::FILE* file, pcximage& image);
int decodepcxbytes(const std::uint8_t* data, std::size_t size, pcximage& image);
