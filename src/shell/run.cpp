/*
 * Runs start-up, editor and shut-down in turn; a nonzero start-up status skips the other two.
 */
#include "shell/run.h"

#include "document/document.h"
#include "shell/commandline.h"
#include "shell/startup.h"

int runprogram() {
    if (const int status = startup(document.filename, shell.usekeyboard)) return status;
    runeditor();
    shutdownprogram();
    return 0;
}
