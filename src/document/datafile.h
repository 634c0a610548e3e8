// The editor's data file: the loads and the save with their reports, the tile
// images redrawn and the colour map sent to the display. The sections alone,
// without the display, are in datasections.h.
#pragma once

#include <cstdio>
#include <string>

// 1 when the file was written completely and put in place, else 0.
int savefile(const char* name);
// -1 the file does not open, 0 the header was refused or a section failed,
// 1 everything requested was loaded, READ_BUSY (datastore.h) another program
// was writing it and nothing was read.
int loadfile(const char* name);
// The whole path of the data file last saved, or loaded without a failure;
// "" before either.
const std::string& lastdatafile();
// The data file was given the name name (in the working folder) from
// outside the program: the document and the file remembered take it. 0 when
// the name does not fit, and nothing changes.
int renamedatafile(const char* name);

// The tiles and colours sections at the stream's position, the tile images
// and the display's colours brought up to date; 1 on success, 0 on failure.
// Neither closes the stream.
int loadtiles(std::FILE* stream, int skip);
int loadcolours(std::FILE* stream, int skip);
