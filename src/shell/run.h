// Start-up, the run and shut-down, after the command line has been read
// (filename, usekeyboard and the tile geometry are set). Returns the exit status.
#pragma once

int runprogram();
