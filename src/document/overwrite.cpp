#include "document/overwrite.h"

#include <cstdio>

#include "document/filemessages.h"
#include "ui/message.h"
#include "ui/popup.h"
#include "ui/texts.h"

int mayoverwrite(const char* name) {
    std::FILE* existing = std::fopen(name, "rb");
    if (existing == nullptr) {
        return 1;
    }
    std::fclose(existing);
    if (confirm(filemessages::overwritequestion, answeryes, answerno, answerkey)) {
        return 1;
    }
    reportmessage(filemessages::nofilewritten);
    return 0;
}
