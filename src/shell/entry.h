// The program's entry, shared by the window build and the scripted build.
// The host must be installed before it is called.
#pragma once

struct entryoptions {
    bool catchbreak = true; // answer the terminal's break key with "continue"
};

// Installs the break and device-error handlers, reads the command line
// (ending the program on a bad option) and runs the program; returns the exit status.
int mosarixmain(int argc, char* argv[], entryoptions options = {});
