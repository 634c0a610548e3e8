// Pictures read from files of other programs, the reader chosen by the bytes
// the file starts with. A new format is one more row of the table.
#pragma once

#include "formats/colourimage.h"

#include <string>
#include <string_view>
#include <vector>

// Reads the named file into picture; check is asked once the size is known.
// 1, with warning set when the picture was read but something in it was
// missing, or 0 with the reason in error.
using picturereading = int (*)(const char* name, const sizecheck& check, anypicture& picture,
                               std::string& warning, std::string& error);

struct picturereader {
    const char* format;         // as messages name it: "PNG"
    std::string_view signature; // the first bytes of every file of the format
    picturereading read;
};

const std::vector<picturereader>& picturereaders();

// The reader whose signature the start of the file matches, or null.
const picturereader* findpicturereader(std::string_view start);

// The named file with the reader its first bytes choose. 1, or 0 with the
// reason in error: the system's when the file does not open, a refusal
// naming the formats when no signature matches, else the reader's.
int readpicture(const char* name, const sizecheck& check, anypicture& picture, std::string& warning,
                std::string& error);
