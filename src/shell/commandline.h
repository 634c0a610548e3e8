// The command line: "[/8] [/k] [<filename>]".
#pragma once

#include "document/filename.h"

inline int usekeyboard; // option k: drive the pointer from the keyboard

// Fills filename and *keyboard (normally &usekeyboard) and sets the tile
// geometry. On an unknown option letter it writes the message and the usage
// text to stderr and ends the program with status 1.
void parsecommandline(int argc, char* argv[], int* keyboard);
