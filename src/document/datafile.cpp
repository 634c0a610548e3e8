// The editor's data file: the loads and the save with their reports, the
// tile images redrawn and the colour map sent to the display.
#include "document/datafile.h"

#include "display/names.h"
#include "document/backupcopy.h"
#include "document/colourtransfer.h"
#include "document/datasections.h"
#include "document/datastore.h"
#include "document/diskstate.h"
#include "document/document.h"
#include "document/filemessages.h"
#include "document/filepath.h"
#include "document/history.h"
#include "document/historytexts.h"
#include "document/overwrite.h"
#include "document/safereplace.h"
#include "document/savedcopy.h"
#include "document/tileimages.h"
#include "ui/message.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

std::string lastfile;

void remember(const char* name) {
    lastfile = wholepath(name);
}

// An earlier save of the file was cut off and left the old contents in a
// backup: the user is told, and it stays until the user removes it.
void reportkeptbackup(const char* name) {
    std::filesystem::path target;
    if (!writtenfile(name, target)) return;
    const std::string kept = keptbackup(target);
    if (kept.empty()) return;
    static char text[64];
    std::snprintf(text, sizeof text, filemessages::backupkeptformat,
                  namecells(std::filesystem::path(kept).filename().string()).c_str());
    reportmessage(text);
}

} // namespace

const std::string& lastdatafile() {
    return lastfile;
}

int renamedatafile(const char* name) {
    const std::string_view given(name);
    if (given.empty() || given.size() > static_cast<std::size_t>(FILENAMEMAX)) return 0;
    given.copy(document.filename, given.size());
    document.filename[given.size()] = '\0';
    remember(name);
    return 1;
}

int savefile(const char* name) {
    if (!mayoverwrite(name)) return 0;
    errno = 0;
    const char* failure = writedatafile(name);
    if (failure != nullptr) {
        reportmessage(reportwithcause(failure, errno));
        return 0;
    }
    reportmessage(filemessages::savecompleted);
    notediskstate(name);
    document.modified = 0;
    keepsavedcopy();
    remember(name);
    return 1;
}

int loadfile(const char* name) {
    const char* report = nullptr;
    // The document as it was, kept as one step: a load that fails part way
    // through can be undone. A load that changed nothing leaves no step.
    beginstep(loadstep);
    for (int tile = 0; tile < 256; ++tile)
        notetile(tile);
    notemap();
    notecolours(0, 255);
    int result = readdocument(name, {loadtiles, filemessages::errorloadingtiles},
                              {loadmap, filemessages::errorloadingmap},
                              {loadcolours, filemessages::errorloadingcolours}, report);
    endstep();
    reportmessage(report);
    if (result == -1 || result == READ_BUSY) return result;
    notediskstate(name);
    reportkeptbackup(name);
    // What was read whole replaces the document the steps were made on.
    if (result == 1) clearhistory();
    // A partly failed load leaves a mix of the file and the user's own edits:
    // modified then stays as it was, so that Quit still asks about them.
    if (result == 1) {
        document.modified = 0;
        keepsavedcopy();
        remember(name);
    }
    return result;
}

int loadtiles(std::FILE* stream, int skip) {
    int touched = 0;
    int result = readtilessection(stream, skip, touched);
    if (touched) buildtileimages();
    if (result == SECTION_WRONGSIZE) {
        reportmessage(filemessages::incorrecttilesize);
        holdmessage();
        return 0;
    }
    return result;
}

int loadcolours(std::FILE* stream, int skip) {
    int touched = 0;
    int result = readcolourssection(stream, skip, touched);
    if (touched) setpalette();
    return result;
}
