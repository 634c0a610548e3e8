// Files given from outside, taken as the File menu takes them.
#include "document/datafile.h"
#include "document/document.h"
#include "document/filemessages.h"
#include "document/filename.h"
#include "document/filepath.h"
#include "document/regularfile.h"
#include "formats/picturereaders.h"
#include "tileeditor/menus.h"
#include "tileeditor/menutexts.h"
#include "ui/message.h"
#include "ui/popup.h"
#include "ui/screen.h"
#include "ui/screenlinks.h"
#include "ui/state.h"
#include "ui/texts.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class filekind { unreadable, datafile, picture, other };

filekind kindof(const char* path) {
    if (isfolder(path)) return filekind::unreadable;
    // A pipe or a device would block the open or the read: not a file.
    std::FILE* file = readregular(path);
    if (file == nullptr) return filekind::unreadable;
    char start[8] = {};
    const std::size_t length = std::fread(start, 1, sizeof start, file);
    std::fclose(file);
    const std::string_view bytes(start, length);
    if (bytes.substr(0, 7) == "MOSARIX") return filekind::datafile;
    if (findpicturereader(bytes) != nullptr) return filekind::picture;
    return filekind::other;
}

void totileeditor() {
    if (currentscreen() != findscreen("tile editor")) switchscreen("tile editor");
}

// File Name, then Load: the name and its folder are taken only once the
// load goes ahead, so a cancelled one leaves Save where it was. The load
// question has been asked for the whole drop.
void loaddropped(const filepath& parts) {
    totileeditor();
    if (!workin(parts.folder)) {
        reportmessage(filemessages::loadopenfailed);
        return;
    }
    parts.name.copy(document.filename, FILENAMEBYTES);
    document.filename[parts.name.size()] = '\0';
    loadfile(document.filename);
    holdmessage();
    redrawafterload();
    releasemessage();
}

void importdropped(const char* path) {
    totileeditor();
    if (ui.importpicture == nullptr || ui.importpicture(path) == 0) return;
    reportmessage(importedtext);
    switchscreen("pcx image");
}

// What a dropped file is taken as; refused with its report otherwise.
filekind takenas(const std::string& path, const char*& refusal) {
    const filepath parts = splitpath(path);
    if (parts.name.empty() || !namefits(parts.name)) {
        refusal = parts.name.empty() ? filemessages::loadopenfailed : nametoolongtext;
        return filekind::unreadable;
    }
    const filekind kind = kindof(path.c_str());
    if (kind == filekind::unreadable) refusal = filemessages::loadopenfailed;
    if (kind == filekind::other) refusal = filemessages::errorinheader;
    return kind;
}

void takeone(const std::string& path) {
    const char* refusal = nullptr;
    switch (takenas(path, refusal)) {
    case filekind::datafile:
        loaddropped(splitpath(path));
        break;
    case filekind::picture:
        importdropped(path.c_str());
        break;
    default:
        reportmessage(refusal);
        break;
    }
}

} // namespace

void takefile(const std::vector<std::string>& paths) {
    // A load over unsaved changes asks first, once for the drop: a No
    // leaves every file of it untaken.
    bool loads = false;
    for (const std::string& path : paths) {
        const char* refusal = nullptr;
        loads = loads || takenas(path, refusal) == filekind::datafile;
    }
    if (loads && document.modified) {
        totileeditor();
        if (!confirm(loadquestion, answeryes, answerno, answerkey)) {
            reportmessage(cancelledtext);
            return;
        }
    }
    for (const std::string& path : paths)
        takeone(path);
}
