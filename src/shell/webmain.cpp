// The program in a web page: the same entry on the web host. The page
// passes the command line ([/8] [/k] [<filename>]) as the module's
// arguments and sees the exit status and the banner when the run ends.
#include "document/persist.h"
#include "platform/bridge/host.h"
#include "platform/webhost/webhost.h"
#include "platform/webhost/webstorage.h"
#include "shell/entry.h"

#include <sys/stat.h>

#include <cstdlib>

int main(int argc, char* argv[]) {
    // Emscripten starts with a mask of 0777, which would give every new
    // file no permissions at all; a new file gets what it would on a
    // usual system.
    ::umask(022);
    // Static, so that it outlives the exit handlers that start-up registers.
    static webhost::pagehost page;
    host::install(&page);
    // A save is done only once the browser has stored it.
    setpersisthook(webhost::storefolder);
    const int status = mosarixmain(argc, argv, entryoptions{false});
    // Once the program has waited for the browser, returning from main no
    // longer ends the run; exit does, and runs the exit handlers.
    std::exit(status);
}
