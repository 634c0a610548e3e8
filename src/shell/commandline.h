// The command line: "[/8] [/k] [<filename>]".
#pragma once

#include "document/filename.h"

// The shell's state: one record, reset by resetshell.
struct shellstate {
    int usekeyboard = 0; // option k: drive the pointer from the keyboard
    // Why the file name of the command line was not taken, for the message line
    // at start-up; "" when it was (or there was none).
    char startuprefusal[64] = {};
};
inline shellstate shell;

// Puts every field back to its start-up value.
void resetshell();

// Fills filename and *keyboard (normally &usekeyboard) and sets the tile
// geometry. On an unknown option letter it writes the message and the usage
// text to stderr and ends the program with status 1. A file name that cannot
// be taken is refused the same way; but when the error output is no terminal
// and a display can be had, the refusal is kept in startuprefusal instead,
// and no name is taken.
void parsecommandline(int argc, char* argv[], int* keyboard);
