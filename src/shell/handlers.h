// The break and device-error behaviour. The terminal's break key (Ctrl-C,
// SIGINT) is answered with "continue": the program goes on. A device error
// never stops the program or asks: a broken pipe or a file-size limit only
// makes the write fail (SIGPIPE, SIGXFSZ), and the program's own checks report it.
//
// The signals that end a session from outside (TERM from a logout or a
// shutdown, HUP from a closed terminal, QUIT, a CPU limit's XCPU, and every
// other one whose default would end the program: platform/host/stop.h) are
// only recorded; the program ends at its next safe point (shell/rescue.h).
// XFSZ is one of them unless the program's own write raised it.
#pragma once

void installbreakhandler();
void installcriticalhandler();
void installstophandlers();
