#include "document/export.h"

#include "document/document.h"
#include "document/filemessages.h"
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

} // namespace

int exportfile(const char* name) {
    std::snprintf(exportnotice, sizeof exportnotice, filemessages::exportfileformat, name);
    reportmessage(exportnotice);
    if (!writedocument(name, exportcomment, {exporttiles, filemessages::errorexportingtiles},
                       {exportmap, filemessages::errorexportingmap},
                       {exportcolours, filemessages::errorexportingcolours},
                       filemessages::errorduringexport)) {
        return 0;
    }
    reportmessage(filemessages::exportcompleted);
    return 1;
}
