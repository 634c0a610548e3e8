// Writing a file so that a failed write never destroys the file that was
// there: the new contents go to a temporary file in the same folder, which
// takes the old file's place only once everything was written cleanly.
#pragma once

#include <cstdio>
#include <string>

struct replacement {
    std::FILE* stream = nullptr;
    std::string target;    // the file that gets the new contents
    std::string temporary; // empty when writing straight into the target
};

// Opens a binary stream for the new contents of the file name. A name that
// is a symbolic link replaces the file it points to; a name that is not a
// regular file (a device, a pipe) is written directly. 1, or 0 when no
// stream can be created.
int beginreplace(const char* name, replacement& file);

// Flushes, syncs and closes the stream, then puts the new file in place.
// 1 when every step succeeded; otherwise the old file stays as it was and
// the temporary file is removed.
int commitreplace(replacement& file);

// Closes the stream and removes the temporary file; the old file stays.
void abandonreplace(replacement& file);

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
