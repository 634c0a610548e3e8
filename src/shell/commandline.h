// The command line: "[/8] [/k] [<filename>]".
#pragma once

inline constexpr int FILENAMEMAX = 29; // characters kept of a file name
inline char filename[FILENAMEMAX + 1]; // the data-file name, "tiles.dat" by default
inline int usekeyboard;                // option k: drive the pointer from the keyboard

// Fills filename and *keyboard (normally &usekeyboard) and sets the tile
// geometry. On an unknown option letter it writes the message and the usage
// text to stderr and ends the program with status 1.
void parsecommandline(int argc, char* argv[], int* keyboard);
