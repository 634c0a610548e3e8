// Writing a file so that a failed write never destroys the file that was
// there: the new contents go to a temporary file in the same folder, which
// takes the old file's place only once everything was written cleanly.
// Nothing here asks the user or shows a message.
#pragma once

#include <cstdio>
#include <functional>

// Results of replacefile.
inline constexpr int REPLACE_DONE = 1;        // the new file is in place
inline constexpr int REPLACE_NOTCREATED = 0;  // no replacement could be created
inline constexpr int REPLACE_NOTWRITTEN = -1; // write returned 0
inline constexpr int REPLACE_UNFINISHED = -2; // no clean flush, or not put in place

// Writes the new contents of name with write, which returns 1 when it wrote
// everything. On any result but REPLACE_DONE the old file is kept as it was.
int replacefile(const char* name, const std::function<int(std::FILE*)>& write);

// One item of a document file: its writer and the report when it fails.
struct itemwriter {
    int (*write)(std::FILE* stream);
    const char* failure;
};

// Writes head and the tiles, map and colours whose options are on, in that
// order, to a replacement of name. Null when the file is in place; otherwise
// the old file is kept and the result is the report: "File open failed", the
// failing item's own text, or unfinished when the stream does not flush or
// the file cannot be put in place.
const char* replacedocument(const char* name, void (*head)(std::FILE* stream),
                            const itemwriter& tiles, const itemwriter& map,
                            const itemwriter& colours, const char* unfinished);
