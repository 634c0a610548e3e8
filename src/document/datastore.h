// The data file on the document alone: reading and writing it without asking
// the user or showing anything. The editor's loadfile and savefile, and the
// command-line tool, are built on these.
#pragma once

#include <cstdio>

// What a data file's header and its tiles section's head tell before the
// sections are read.
struct datafilehead {
    int tiles; // 1 when the section is present
    int map;
    int colours;
    int tilewidth; // from the tiles section's head; 0 when there is none or it is unreadable
    int tileheight;
    int tilecount;
};

// One section of a data file: its reader (with skip set it only passes the
// section) and the report when it fails.
struct itemreader {
    int (*read)(std::FILE* stream, int skip);
    const char* failure;
};

// The result of a read that another program's write kept from the file:
// nothing was read then.
inline constexpr int READ_BUSY = -3;

// -1 the file does not open, 0 its header was refused, 1 head is filled in,
// or READ_BUSY. report is set as readdocument sets it.
int readdatafilehead(const char* name, datafilehead& head, const char*& report);

// Reads the sections the file holds with the readers, each with skip set when
// its item's option is off. -1 the file does not open, 0 the header was
// refused or a section failed, 1 everything requested was read, READ_BUSY
// another program was writing it (every file is read under a shared lock).
// report is the outcome for the user: the header's refusal, the first
// section's failure, "file error during load", "File in use by another
// program", or "load completed".
int readdocument(const char* name, const itemreader& tiles, const itemreader& map,
                 const itemreader& colours, const char*& report);

// The header and the sections whose options are on, to a replacement of name.
// A section whose option is off is kept from the data file being replaced,
// byte for byte, when that file has it. Null when the file is in place;
// otherwise the old file is kept and the result is the report.
const char* writedatafile(const char* name);

// The header and all three sections, whatever the options say; 1 when every
// one was written and the stream's error indicator is clear.
int savewhole(std::FILE* stream);
