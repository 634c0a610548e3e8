// The colour map as a palette file of other programs.
#pragma once

#include "formats/indexedimage.h"

#include <cstdio>
#include <string>
#include <vector>

// A GIMP palette: "GIMP Palette", the name and column lines, a comment, then
// one "red green blue<TAB>name" line an entry. Control characters in name
// are written as blanks, so that it stays one line.
int writegpl(std::FILE* stream, const std::vector<rgbcolour>& palette, const std::string& name);

// A JASC palette: "JASC-PAL", "0100", the entry count, then one "red green
// blue" line an entry, every line ended by CR LF.
int writejascpal(std::FILE* stream, const std::vector<rgbcolour>& palette);

// Reads a GIMP palette ("GIMP Palette" first) or a JASC palette ("JASC-PAL"
// first), blanks after the first line's word allowed, or a raw palette of
// exactly 768 bytes (256 entries of red, green, blue; taken as 6-bit values
// when no byte is above 63): its entries in 8 bits, in order. 1, or 0 with the reason in error
// ("line N: ..." for a line that is not what the format has there).
int readpalette(std::FILE* stream, std::vector<rgbcolour>& palette, std::string& error);
