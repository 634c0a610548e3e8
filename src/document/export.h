// The C-source export: a comment block, then the tiles, map and colours
// parts of the items whose options are on.
#pragma once

#include <cstdio>

// 1 when the whole export was written and put in place, else 0.
int exportfile(const char* name);

// One part at the stream's position; 1 when the stream's error indicator is
// clear afterwards, else 0. None of them closes the stream.
int exporttiles(std::FILE* stream);
int exportmap(std::FILE* stream);
int exportcolours(std::FILE* stream);
