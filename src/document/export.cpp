#include "document/export.h"

#include "document/document.h"
#include "document/filemessages.h"
#include "document/overwrite.h"
#include "document/safereplace.h"
#include "ui/message.h"

namespace {

// The message area borrows the text, so it lives on.
char exportnotice[40];

void exportcomment(std::FILE* stream) {
    std::fputs("/**********************************************\n", stream);
    std::fputs("* created using MOSARIX version 1.1      \n", stream);
    std::fprintf(stream, "%-47s\n", "* tiles, map and colours as C source text");
    std::fputs("**********************************************/\n", stream);
}

// Writes the selected parts; 1, or 0 after reporting the first failure.
int exportparts(std::FILE* stream) {
    if (tilesoption && !exporttiles(stream)) {
        reportmessage(filemessages::errorexportingtiles);
        return 0;
    }
    if (mapoption && !exportmap(stream)) {
        reportmessage(filemessages::errorexportingmap);
        return 0;
    }
    if (coloursoption && !exportcolours(stream)) {
        reportmessage(filemessages::errorexportingcolours);
        return 0;
    }
    return 1;
}

} // namespace

int exportfile(const char* name) {
    std::snprintf(exportnotice, sizeof exportnotice, filemessages::exportfileformat, name);
    reportmessage(exportnotice);
    if (!mayoverwrite(name)) {
        return 0;
    }
    replacement file;
    if (!beginreplace(name, file)) {
        reportmessage(filemessages::fileopenfailed);
        return 0;
    }
    exportcomment(file.stream);
    if (!exportparts(file.stream)) {
        abandonreplace(file);
        return 0;
    }
    if (std::fflush(file.stream) != 0 || std::ferror(file.stream)) {
        reportmessage(filemessages::errorduringexport);
        abandonreplace(file);
        return 0;
    }
    if (!commitreplace(file)) {
        reportmessage(filemessages::errorduringexport);
        return 0;
    }
    reportmessage(filemessages::exportcompleted);
    return 1;
}
