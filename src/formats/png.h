// Indexed PNG pictures through libpng.
#pragma once

#include <cstdio>
#include <string>

#include "formats/indexedimage.h"

// Writes the picture as an 8-bit indexed PNG whose palette is the picture's.
// 1 when everything was written.
int writepng(std::FILE* stream, const indexedimage& image);

// Reads an indexed PNG (bit depths 1 to 8; smaller depths give a byte per
// pixel). check is asked once the size is known, before the pixels are read.
// 1, or 0 with the reason in error.
int readpng(const char* name, indexedimage& image, const sizecheck& check, std::string& error);
