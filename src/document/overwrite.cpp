/*
 * Asks before an existing file is replaced and reports why a write did not happen, leaving the
 * writing itself to replacedocument.
 */
#include "document/overwrite.h"

#include "document/diskstate.h"
#include "document/filemessages.h"
#include "document/regularfile.h"
#include "ui/message.h"
#include "ui/popup.h"
#include "ui/texts.h"

#include <cerrno>
#include <cstdio>

namespace {

bool readablefile(const char* name) {
    std::FILE* existing = readregular(name);
    if (existing == nullptr) return false;
    std::fclose(existing);
    return true;
}

} // namespace

int mayoverwrite(const char* name) {
    if (!readablefile(name)) return 1;
    // Another program's work in the file would be lost: that is the question then.
    const char* question =
        changedondisk(name) ? filemessages::changedquestion : filemessages::overwritequestion;
    // Without a yes nothing is written, and the message is given here, so writedocument returns 0
    // without a second one.
    if (confirm(question, answeryes, answerno, answerkey)) return 1;
    reportmessage(filemessages::nofilewritten);
    return 0;
}

int writedocument(const char* name, void (*head)(std::FILE* stream), const itemwriter& tiles,
                  const itemwriter& map, const itemwriter& colours, const char* unfinished) {
    if (!mayoverwrite(name)) return 0;
    // Looking for an existing file may have left an errno behind; cleared, it cannot pass for the
    // cause of a failure in replacedocument.
    errno = 0;
    const char* failure = replacedocument(name, head, tiles, map, colours, unfinished);
    if (failure != nullptr) {
        reportmessage(reportwithcause(failure, errno));
        return 0;
    }
    return 1;
}
