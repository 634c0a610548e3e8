// The break and device-error behaviour. The terminal's break key (Ctrl-C,
// SIGINT) is answered with "continue": the program goes on. A device error
// never stops the program or asks: a broken pipe or a file-size limit only
// makes the write fail (SIGPIPE, SIGXFSZ), and the program's own checks report it.
#pragma once

void installbreakhandler();
void installcriticalhandler();
