// Pictures read from files of other programs, the reader chosen by the bytes
// the file starts with. A new format is one more row of the table: its
// name, a function that accepts or refuses a file's first bytes, its header
// reader and its decoder. The editor's Import and the tool's import share it.
#pragma once

#include "formats/colourimage.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// What a picture's header says, before any pixel is decoded.
struct pictureheader {
    int width = 0;
    int height = 0;
    int indexed = 1; // colour indices with a palette, else true colours
};

struct picturereader {
    const char* format; // as messages name it: "PNG"
    // How many first bytes accepts needs to see, and whether they are the
    // format's: 1 or 0.
    std::size_t startlength;
    int (*accepts)(std::string_view start);
    // The open binary file's header, read from its start. 1, or 0 with the
    // reason in error.
    int (*readheader)(std::FILE* file, pictureheader& header, std::string& error);
    // Reads the named file into picture; check is asked once the size is
    // known. 1, with warning set when the picture was read but something in
    // it was missing, or 0 with the reason in error.
    int (*decode)(const char* name, const sizecheck& check, anypicture& picture,
                  std::string& warning, std::string& error);
};

const std::vector<picturereader>& picturereaders();

// The reader that accepts the start of the file, or null.
const picturereader* findpicturereader(std::string_view start);

// The reader for the named file by its first bytes: 1 with reader set (null
// when no format accepts them), or 0 with the system's reason in error when
// the file does not open.
int choosepicturereader(const char* name, const picturereader*& reader, std::string& error);

// The named file with the reader its first bytes choose: its header, then,
// when check takes the size, the whole picture. 1, or 0 with the reason in
// error: the system's when the file does not open, a refusal naming the
// formats when no reader accepts it, else the reader's or check's.
int readpicture(const char* name, const sizecheck& check, anypicture& picture, std::string& warning,
                std::string& error);
