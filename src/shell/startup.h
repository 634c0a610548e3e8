// Bringing the program up, running the editor and taking it down again.
#pragma once

// Sets the display mode, starts input, allocates the document, shows the
// title box while the startup file loads, and builds every screen. 0 when
// the program can run; otherwise the exit status, after the message has
// been written to the error output.
int startup(const char* name, int keyboard);
// The tile editor, until Quit.
void runeditor();
// Gives the keyboard and the mouse back, returns to text mode and prints the banner.
void shutdownprogram();
