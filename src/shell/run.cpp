/*
 * Runs the editor and shuts down only after start-up returned 0.
 */
#include "shell/run.h"

#include "shell/commandline.h"
#include "shell/startup.h"

int runprogram() {
    if (const int status = startup(filename, usekeyboard)) return status;
    runeditor();
    shutdownprogram();
    return 0;
}
