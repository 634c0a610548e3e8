// Writing a file so that a failed write never destroys the file that was
// there: the new contents go to a temporary file in the same folder, which
// takes the old file's place only once everything was written cleanly.
#pragma once

#include <cstdio>

// One item of a document file: its writer and the report when it fails.
struct itemwriter {
    int (*write)(std::FILE* stream);
    const char* failure;
};

// Asks before replacing an existing file, then writes head and the tiles,
// map and colours whose options are on, in that order, to a replacement of
// name and commits it. Any failure is reported (the item's own text, or
// unfinished when the stream does not flush or the file cannot be put in
// place), the old file is kept and the result is 0; 1 when the file is in place.
int writedocument(const char* name, void (*head)(std::FILE* stream), const itemwriter& tiles,
                  const itemwriter& map, const itemwriter& colours, const char* unfinished);
