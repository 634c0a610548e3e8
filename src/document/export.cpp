// The editor's Export: the question, the progress lines and the reports.
#include "document/export.h"

#include "display/names.h"
#include "document/exporttext.h"
#include "document/filemessages.h"
#include "document/overwrite.h"
#include "ui/message.h"

namespace {

// The message area borrows the text, so it lives on.
char exportnotice[40];

} // namespace

int exportfile(const char* name) {
    // The string from namecells is a temporary that lasts to the end of this statement; snprintf
    // has copied its bytes into exportnotice by then.
    std::snprintf(exportnotice, sizeof exportnotice, filemessages::exportfileformat,
                  namecells(name).c_str());
    reportmessage(exportnotice);
    // Each part travels with the message for its own failure, and the last argument is the message
    // for the export as a whole. A false result returns 0 before the completion report.
    if (!writedocument(name, exportcomment, {exporttiles, filemessages::errorexportingtiles},
                       {exportmap, filemessages::errorexportingmap},
                       {exportcolours, filemessages::errorexportingcolours},
                       filemessages::errorduringexport))
        return 0;
    reportmessage(filemessages::exportcompleted);
    return 1;
}

int exporttiles(std::FILE* stream) {
    // Shown before tilesexport starts, since that call builds and writes the whole part before it
    // returns.
    showmessage(filemessages::exportingtiles);
    return tilesexport(stream);
}

int exportmap(std::FILE* stream) {
    showmessage(filemessages::exportingmap);
    return mapexport(stream);
}

int exportcolours(std::FILE* stream) {
    showmessage(filemessages::exportinghues);
    return coloursexport(stream);
}
