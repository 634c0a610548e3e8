/*
 * Puts the signal handlers and the stop hook in place before the command line is read, then
 * returns runprogram's status.
 */
#include "shell/entry.h"

#include "shell/commandline.h"
#include "shell/handlers.h"
#include "shell/rescue.h"
#include "shell/run.h"

int mosarixmain(int argc, char* argv[], entryoptions options) {
    if (options.catchbreak) installbreakhandler();
    installcriticalhandler();
    installstophandlers();
    installrescue();
    parsecommandline(argc, argv, &shell.usekeyboard);
    return runprogram();
}
