#include "document/datafile.h"

#include "document/document.h"
#include "document/filemessages.h"
#include "document/safereplace.h"
#include "ui/message.h"

namespace {

// Header bytes 10 to 12: the letter of each section that follows.
constexpr char tilesletter = 'T';
constexpr char mapletter = 'M';
constexpr char coloursletter = 'C';
constexpr char absentletter = 'X';

// The 16-byte header: the name, version bytes, and the letter of each item.
void writeheader(std::FILE* stream) {
    char tiles = tilesoption ? tilesletter : absentletter;
    char mapitem = mapoption ? mapletter : absentletter;
    char colours = coloursoption ? coloursletter : absentletter;
    std::fprintf(stream, "MOSARIX%c%c%c%c%c%c***", 1, 1, 0, tiles, mapitem, colours);
}

} // namespace

int savefile(const char* name) {
    if (!writedocument(name, writeheader, {savetiles, filemessages::errorsavingtiles},
                       {savemap, filemessages::errorsavingmap},
                       {savecolours, filemessages::errorsavingcolours},
                       filemessages::errorduringsave)) {
        return 0;
    }
    reportmessage(filemessages::savecompleted);
    modified = 0;
    return 1;
}

int loadfile(const char* name) {
    std::FILE* stream = std::fopen(name, "rb");
    if (stream == nullptr) {
        reportmessage(filemessages::loadopenfailed);
        return -1;
    }
    char header[6];
    if (std::fscanf(stream, "MOSARIX%c%c%c%c%c%c", &header[0], &header[1], &header[2], &header[3],
                    &header[4], &header[5]) != 6) {
        reportmessage(filemessages::errorinheader);
        std::fclose(stream);
        return 0;
    }
    for (int ignored = 0; ignored < 3; ++ignored) {
        std::fgetc(stream);
    }
    if (header[2] != 0) {
        reportmessage(filemessages::unsupportedtype);
        std::fclose(stream);
        return 0;
    }

    int result = 1;
    if (header[3] == tilesletter && !loadtiles(stream, !tilesoption)) {
        reportmessage(filemessages::errorloadingtiles);
        result = 0;
    }
    if (header[4] == mapletter && !loadmap(stream, !mapoption)) {
        if (result != 0) {
            reportmessage(filemessages::errorloadingmap);
        }
        result = 0;
    }
    if (header[5] == coloursletter && !loadcolours(stream, !coloursoption)) {
        if (result != 0) {
            reportmessage(filemessages::errorloadingcolours);
        }
        result = 0;
    }
    if (std::ferror(stream)) {
        reportmessage(filemessages::fileerrorduringload);
        result = 0;
    }
    std::fclose(stream);
    // A partly failed load leaves a mix of the file and the user's own edits:
    // modified then stays as it was, so that Quit still asks about them.
    if (result == 1) {
        reportmessage(filemessages::loadcompleted);
        modified = 0;
    }
    return result;
}
