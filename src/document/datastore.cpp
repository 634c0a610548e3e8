#include "document/datastore.h"

#include "document/datasections.h"
#include "document/document.h"
#include "document/filelock.h"
#include "document/filemessages.h"
#include "document/regularfile.h"
#include "document/safereplace.h"

#include <vector>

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
    // The last three header bytes are passed unchecked, which leaves the stream at byte 16, where
    // the first section starts.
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

// Passes one section with its reader's skip; 1 when it lies whole in the file.
int passtiles(std::FILE* stream) {
    int touched = 0;
    return readtilessection(stream, 1, touched);
}
int passmap(std::FILE* stream) {
    return loadmap(stream, 1);
}
int passcolours(std::FILE* stream) {
    int touched = 0;
    return readcolourssection(stream, 1, touched);
}

// A save with an item's option off leaves that item of the file it replaces
// as it stands there: the section's bytes, copied whole.
struct keptsection {
    bool wanted = false;  // the option is off
    bool present = false; // the old file has the section
    bool whole = false;   // and it could be passed to its end
    std::vector<char> bytes;
};

struct keptsections {
    keptsection items[3];
    int options[3] = {};
};

keptsections kept;

// Reads the sections of the old file whose options are off; null, or the
// report when the file is there but a writer keeps it.
const char* readkept(const char* name) {
    kept = keptsections{};
    kept.options[0] = document.tilesoption;
    kept.options[1] = document.mapoption;
    kept.options[2] = document.coloursoption;
    for (int s = 0; s < 3; ++s)
        kept.items[s].wanted = !kept.options[s];
    if (document.tilesoption && document.mapoption && document.coloursoption) return nullptr;
    int opened = 0;
    const char* report = nullptr;
    std::FILE* stream = openfile(name, opened, report);
    if (stream == nullptr) return opened == READ_BUSY ? report : nullptr;
    char letters[3];
    if (readheader(stream, letters, report)) {
        const struct {
            char letter;
            int (*pass)(std::FILE*);
        } sections[] = {
            {tilesletter, passtiles}, {mapletter, passmap}, {coloursletter, passcolours}};
        bool passed = true; // every section before this one lies whole in the file
        for (int s = 0; s < 3; ++s) {
            if (letters[s] != sections[s].letter) continue;
            keptsection& item = kept.items[s];
            item.present = true;
            const long start = std::ftell(stream);
            passed = passed && start >= 0 && sections[s].pass(stream) && !std::feof(stream) &&
                     !std::ferror(stream);
            const long end = passed ? std::ftell(stream) : -1;
            if (!passed || end < start || !item.wanted) continue;
            item.bytes.resize(static_cast<std::size_t>(end - start));
            item.whole =
                std::fseek(stream, start, SEEK_SET) == 0 &&
                std::fread(item.bytes.data(), 1, item.bytes.size(), stream) == item.bytes.size() &&
                std::fseek(stream, end, SEEK_SET) == 0;
            passed = item.whole;
        }
    }
    std::fclose(stream);
    return nullptr;
}

// An item's section: from the document when its option is on, else the old
// file's bytes.
int writeitem(std::FILE* stream, int s, int (*save)(std::FILE*)) {
    if (kept.options[s]) return save(stream);
    const keptsection& item = kept.items[s];
    if (!item.whole) return 0;
    return std::fwrite(item.bytes.data(), 1, item.bytes.size(), stream) == item.bytes.size() &&
           !std::ferror(stream);
}
int writetiles(std::FILE* stream) {
    return writeitem(stream, 0, savetiles);
}
int writemap(std::FILE* stream) {
    return writeitem(stream, 1, savemap);
}
int writecolours(std::FILE* stream) {
    return writeitem(stream, 2, savecolours);
}

// Whether the item's section goes in the new file.
int written(int s) {
    return kept.options[s] || kept.items[s].present;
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
    // The header and the writers see an option as on for every section that
    // goes in the file, kept ones too; a kept section that cannot be read
    // whole fails as its item.
    if (const char* busy = readkept(name)) return busy;
    document.tilesoption = written(0);
    document.mapoption = written(1);
    document.coloursoption = written(2);
    const char* failure = replacedocument(
        name, writeheader, {writetiles, filemessages::errorsavingtiles},
        {writemap, filemessages::errorsavingmap}, {writecolours, filemessages::errorsavingcolours},
        filemessages::errorduringsave);
    document.tilesoption = kept.options[0];
    document.mapoption = kept.options[1];
    document.coloursoption = kept.options[2];
    kept = keptsections{};
    return failure;
}
