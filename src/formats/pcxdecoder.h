// Reading a 256-colour, single-plane, run-length-encoded PCX file: the header
// checks, the pixel runs and the palette after them. Where the pixels go is
// the caller's: the import writes them onto display page 1, the tool into
// memory.
#pragma once

#include "base/screensize.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

// Results of reading a PCX file.
inline constexpr int PCX_OK = 0;
inline constexpr int PCX_BADMANUFACTURER = -1;
inline constexpr int PCX_UNSUPPORTED = -2;
inline constexpr int PCX_TOOLARGE = -3;
inline constexpr int PCX_READERROR = -4;
inline constexpr int PCX_NOPALETTE = -5;
inline constexpr int PCX_TOOSMALL = -6;

// The manufacturer byte every PCX file starts with.
inline constexpr std::string_view PCX_SIGNATURE{"\x0A", 1};

// The PCX Image screen shows a picture whole.
inline constexpr int PCX_MAXWIDTH = SCREEN_WIDTH;
inline constexpr int PCX_MAXHEIGHT = SCREEN_HEIGHT;
inline constexpr int PCX_PALETTEBYTES = 768;

struct pcxfileheader {
    std::int16_t version;
    std::int16_t xmin, ymin, xmax, ymax; // the window, corners inclusive
    std::int16_t width, height;          // of the window, in pixels
    std::int16_t planes, bitsperpixel, bytesperline;
    std::int32_t totalbytes; // values the pixel data decodes to
};

// Receives pixel (x, y) of the picture, 0 <= x < width, 0 <= y < height.
using pcxpixelsink = void (*)(void* context, int x, int y, std::uint8_t value);

// Reads the open binary file from its start: fills header, hands every pixel
// of the window to sink and, when the whole palette is there, puts it into
// palette scaled to 6 bits a component. Pictures smaller than a tile
// (tilewidth x tileheight) are refused. Returns one of the results above;
// with PCX_NOPALETTE and PCX_READERROR the pixels have been handed over, and
// palette is untouched unless the result is PCX_OK.
int decodepcx(std::FILE* file, pcxfileheader& header, std::uint8_t* palette, pcxpixelsink sink,
              void* context);

// The message the import shows for a result other than PCX_OK.
const char* pcxmessage(int result);
