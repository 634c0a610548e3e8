// The data file: a 16-byte header, then the tiles, map and colours sections
// of the items whose options are on.
#pragma once

#include <cstdio>

// The largest map the reader takes, in cells: the largest map the overview
// can make, 287 x 167.
inline constexpr long maxmapcells = 287L * 167L;

// 1 when the file was written completely and put in place, else 0.
int savefile(const char* name);
// -1 the file does not open, 0 the header was refused or a section failed,
// 1 everything requested was loaded.
int loadfile(const char* name);

// One section at the stream's position; 1 on success, 0 on failure. None of
// them closes the stream.
int savetiles(std::FILE* stream);
int savemap(std::FILE* stream);
int savecolours(std::FILE* stream);
int loadtiles(std::FILE* stream, int skip);
int loadmap(std::FILE* stream, int skip);
int loadcolours(std::FILE* stream, int skip);
