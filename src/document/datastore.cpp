#include "document/datastore.h"

#include "document/datasections.h"
#include "document/document.h"
#include "document/filelock.h"
#include "document/filemessages.h"
#include "document/regularfile.h"
#include "document/safereplace.h"

namespace {

// Header bytes 10 to 12: the letter of each section that follows.
constexpr char tilesletter = 'T';
constexpr char mapletter = 'M';
constexpr char coloursletter = 'C';
constexpr char absentletter = 'X';

// The 16-byte header: the name, version bytes, and the letter of each item.
void writeheader(std::FILE* stream) {
    char tiles = document.tilesoption ? tilesletter : absentletter;
    char mapitem = document.mapoption ? mapletter : absentletter;
    char colours = document.coloursoption ? coloursletter : absentletter;
    std::fprintf(stream, "MOSARIX%c%c%c%c%c%c***", 1, 1, 0, tiles, mapitem, colours);
}

// Reads the header up to the sections. letters gets bytes 10 to 12; 0 with
// report set when the header is refused.
int readheader(std::FILE* stream, char letters[3], const char*& report) {
    char header[6];
    if (std::fscanf(stream, "MOSARIX%c%c%c%c%c%c", &header[0], &header[1], &header[2], &header[3],
                    &header[4], &header[5]) != 6) {
        report = filemessages::errorinheader;
        return 0;
    }
    for (int ignored = 0; ignored < 3; ++ignored)
        std::fgetc(stream);
    if (header[2] != 0) {
        report = filemessages::unsupportedtype;
        return 0;
    }
    letters[0] = header[3];
    letters[1] = header[4];
    letters[2] = header[5];
    return 1;
}

// The file for binary reading under a shared lock, so that no writer is
// half way through it; null with the result (-1 it does not open or is no
// regular file, READ_BUSY a writer kept it) and report set.
std::FILE* openfile(const char* name, int& result, const char*& report) {
    std::FILE* stream = readregular(name);
    if (stream == nullptr) {
        report = filemessages::loadopenfailed;
        result = -1;
        return nullptr;
    }
    if (sharelock(::fileno(stream)) != LOCK_TAKEN) {
        std::fclose(stream);
        report = filemessages::fileinuse;
        result = READ_BUSY;
        return nullptr;
    }
    return stream;
}

} // namespace

int savewhole(std::FILE* stream) {
    const int options[] = {document.tilesoption, document.mapoption, document.coloursoption};
    document.tilesoption = document.mapoption = document.coloursoption = 1;
    writeheader(stream);
    int written = savetiles(stream) && savemap(stream) && savecolours(stream);
    document.tilesoption = options[0];
    document.mapoption = options[1];
    document.coloursoption = options[2];
    return written && !std::ferror(stream);
}

int readdatafilehead(const char* name, datafilehead& head, const char*& report) {
    head = datafilehead{};
    int result = 0;
    std::FILE* stream = openfile(name, result, report);
    if (stream == nullptr) return result;
    char letters[3];
    result = readheader(stream, letters, report);
    if (result) {
        head.tiles = letters[0] == tilesletter;
        head.map = letters[1] == mapletter;
        head.colours = letters[2] == coloursletter;
        int w = 0;
        int h = 0;
        int n = 0;
        if (head.tiles && readtileshead(stream, w, h, n)) {
            head.tilewidth = w;
            head.tileheight = h;
            head.tilecount = n;
        }
    }
    std::fclose(stream);
    return result;
}

int readdocument(const char* name, const itemreader& tiles, const itemreader& map,
                 const itemreader& colours, const char*& report) {
    int opened = 0;
    std::FILE* stream = openfile(name, opened, report);
    if (stream == nullptr) return opened;
    char letters[3];
    if (!readheader(stream, letters, report)) {
        std::fclose(stream);
        return 0;
    }

    const struct {
        char letter;
        int option;
        const itemreader& item;
    } sections[] = {{tilesletter, document.tilesoption, tiles},
                    {mapletter, document.mapoption, map},
                    {coloursletter, document.coloursoption, colours}};
    int result = 1;
    for (int s = 0; s < 3; ++s) {
        const auto& section = sections[s];
        if (letters[s] == section.letter && !section.item.read(stream, !section.option)) {
            // Only the first failure is reported.
            if (result != 0) report = section.item.failure;
            result = 0;
        }
    }
    if (std::ferror(stream)) {
        report = filemessages::fileerrorduringload;
        result = 0;
    }
    std::fclose(stream);
    if (result == 1) report = filemessages::loadcompleted;
    return result;
}

const char* writedatafile(const char* name) {
    return replacedocument(name, writeheader, {savetiles, filemessages::errorsavingtiles},
                           {savemap, filemessages::errorsavingmap},
                           {savecolours, filemessages::errorsavingcolours},
                           filemessages::errorduringsave);
}
