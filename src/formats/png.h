// PNG pictures through libpng.
#pragma once

#include "formats/colourimage.h"
#include "formats/indexedimage.h"

#include <cstdio>
#include <string>

// Writes the picture as an 8-bit indexed PNG whose palette is the picture's.
// 1 when everything was written.
int writepng(std::FILE* stream, const indexedimage& image);

// Reads a PNG of any colour type, interlaced or not: an indexed one as its
// indices (bit depths 1 to 8 give a byte a pixel) and palette; grey, grey
// with alpha, RGB and RGBA of 8 or 16 bits as true colours (16-bit values
// scaled to 8, a transparent colour given alpha 0). check is asked once the
// size is known, before the pixels are read. 1, or 0 with the reason in
// error.
int readpng(const char* name, anypicture& picture, const sizecheck& check, std::string& error);
