#include "platform/bridge/host.h"
#include "platform/sdlhost/sdlhost.h"
#include "shell/entry.h"

int main(int argc, char* argv[]) {
    // The host opens its window only when the graphics mode is first set,
    // so a bad option is answered on the terminal alone. Static, so that it
    // outlives the exit handlers that start-up registers.
    static sdlhost::windowhost window;
    host::install(&window);
    return mosarixmain(argc, argv);
}
