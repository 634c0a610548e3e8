// The program in a web page: the same entry on the web host. The page
// passes the command line ([/8] [/k] [<filename>]) as the module's
// arguments and sees the exit status and the banner when the run ends.
#include "document/datafile.h"
#include "document/datastore.h"
#include "document/document.h"
#include "document/filename.h"
#include "document/persist.h"
#include "document/rescue.h"
#include "platform/bridge/host.h"
#include "platform/webhost/webhost.h"
#include "platform/webhost/webstorage.h"
#include "shell/entry.h"

#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

// What the page asks while the program waits for input: whether there are
// unsaved changes (to ask before the page is left), which data file to
// start on next time, and the rescue copy when the page goes for good.
extern "C" {

EMSCRIPTEN_KEEPALIVE int mosarix_modified() {
    return document.modified != 0 ? 1 : 0;
}

// The document just loaded holds a rescue copy's changes: they are still
// to be saved in its file.
EMSCRIPTEN_KEEPALIVE void mosarix_markmodified() {
    document.modified = 1;
}

// The name Save writes to, in the working folder.
EMSCRIPTEN_KEEPALIVE const char* mosarix_filename() {
    return document.filename;
}

// The page renamed the document's file in the folder: the document goes
// with it. 1 when it did.
EMSCRIPTEN_KEEPALIVE int mosarix_renamed(const char* name) {
    return renamedatafile(name);
}

EMSCRIPTEN_KEEPALIVE const char* mosarix_datafile() {
    return lastdatafile().c_str();
}

// The rescue copy beside the data file, whole; its full path, or "" when
// there was nothing to keep or it could not be written. The page calls it
// while it goes away, so it waits for nothing: the page stores the file.
EMSCRIPTEN_KEEPALIVE const char* mosarix_rescue() {
    static std::string where;
    where.clear();
    if (document.modified == 0) return where.c_str();
    std::string path = rescuename(document.filename);
    char here[PATH_MAX];
    if (path[0] != '/' && ::getcwd(here, sizeof here) != nullptr)
        path = std::string(here) + "/" + path;
    const std::string temporary = path + "-";
    std::FILE* stream = std::fopen(temporary.c_str(), "wb");
    if (stream == nullptr) return where.c_str();
    const bool written = savewhole(stream) != 0;
    if (std::fclose(stream) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0)
        where = path;
    else
        std::remove(temporary.c_str());
    return where.c_str();
}
}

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
