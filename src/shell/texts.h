// Texts the shell writes to the terminal.
#pragma once

#include "base/version.h"

inline constexpr const char* USAGETEXT = "Usage: mosarix [/8] [/k] [<filename>]\n"
                                         "Parameters: /8 = use 8x8 tiles (default = 16x16)\n"
                                         "            /k = use keyboard even if mouse exists\n"
                                         "If no file name is given, uses TILES.DAT\n";

// The banner: after the usage text, and on stdout at the end of a run.
inline constexpr const char* BANNERTEXT =
    "MOSARIX " MOSARIX_VERSION " - tile, map and palette editor\n"
    "Free to use and share.\n"
    "Send reports to the MOSARIX team.\n";

inline constexpr const char* UNKNOWNOPTIONTEXT = "Unknown option \"%c\"\n";
// A file name from the command line that cannot be taken as given.
inline constexpr const char* NAMETOOLONGTEXT =
    "The file name \"%s\" is longer than %d characters\n";
inline constexpr const char* NOFOLDERTEXT = "There is no folder \"%s\"\n";
inline constexpr const char* FOLDERREFUSEDTEXT = "The folder \"%s\" cannot be worked in\n";
// The same on the message line, when the program was started without a
// terminal: printf formats of a precision (the room left) and the name's cells.
inline constexpr const char* NAMETOOLONGLINE = "Name longer than 29 characters";
inline constexpr const char* NOFOLDERLINE = "There is no folder \"%.*s\"";
inline constexpr const char* FOLDERREFUSEDLINE = "Can't work in folder \"%.*s\"";
inline constexpr const char* NOVGATEXT = "MOSARIX requires a VGA card with 256K RAM.\n\n";
inline constexpr const char* OUTOFMEMORYTEXT = "Out of memory :-(\n";
inline constexpr const char* MAPMEMORYTEXT = "Not enough memory for map. Sorry.\n";
// A screen built into the program without a name, or with another's: a fault
// of the build, never of the user's input; it ends start-up with
// SCREENFAULTSTATUS.
inline constexpr const char* NOSCREENNAMETEXT = "MOSARIX: a screen has no name\n";
inline constexpr const char* SCREENNAMETAKENTEXT = "MOSARIX: two screens are named \"%s\"\n";
inline constexpr int SCREENFAULTSTATUS = 70;

// In the message area when the startup file does not open.
// A rescue copy newer than the startup file, by its name.
inline constexpr const char* NEWERRESCUETEXT = "Newer rescue copy: %.19s";
inline constexpr const char* NOTFOUNDTEXT = "Couldn't find file \"%.15s\"";

// On the error output when the program was stopped from outside with unsaved changes.
inline constexpr const char* RESCUEDTEXT = "MOSARIX: the unsaved changes were written to %s\n";
inline constexpr const char* NORESCUETEXT =
    "MOSARIX: the unsaved changes could not be written anywhere\n";
