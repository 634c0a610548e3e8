// The data file's tiles, map and colours sections, on the document alone:
// nothing drawn and nothing sent to the display.
#pragma once

#include <cstdio>

// The largest map the reader takes, in cells: the largest map the overview
// can make, 287 x 167.
inline constexpr long maxmapcells = 287L * 167L;

// One section at the stream's position; 1 on success, 0 on failure. None of
// them closes the stream.
int savetiles(std::FILE* stream);
int savemap(std::FILE* stream);
int savecolours(std::FILE* stream);
int loadmap(std::FILE* stream, int skip);

// The tiles section's head: "TILES", the width, height and count. 1 when all
// three were read and the stream's error indicator is clear.
int readtileshead(std::FILE* stream, int& width, int& height, int& count);

// A result of readtilessection besides 1 and 0: the section holds tiles of
// another size than the running geometry's, and the stream is past it.
inline constexpr int SECTION_WRONGSIZE = -1;

// The tiles and colours sections as loadtiles and loadcolours read them, with
// nothing drawn or sent to the display. touched is set when tile pixels may
// have changed, or once the colours section's head was read (the colour map
// is to be sent to the display then, also after a skip).
int readtilessection(std::FILE* stream, int skip, int& touched);
int readcolourssection(std::FILE* stream, int skip, int& touched);
