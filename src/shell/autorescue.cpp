#include "shell/autorescue.h"

#include "document/document.h"
#include "document/history.h"
#include "document/rescue.h"
#include "input/input.h"
#include "platform/bridge/host.h"
#include "shell/rescuetimer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

struct writtencopy {
    std::string path; // "" when this run has written none
    struct stat file {};
};

[[maybe_unused]] rescuetimer timer;
writtencopy ours;

bool isours(const std::string& path) {
    struct stat now {};
    return !ours.path.empty() && path == ours.path && ::lstat(path.c_str(), &now) == 0 &&
           now.st_dev == ours.file.st_dev && now.st_ino == ours.file.st_ino;
}

// A copy by that name that this run did not write: one left by an earlier
// run, which the user has still to look at.
bool someoneelses(const std::string& path) {
    struct stat there {};
    return ::lstat(path.c_str(), &there) == 0 && !isours(path);
}

void removeours() {
    if (isours(ours.path)) ::unlink(ours.path.c_str());
    ours = writtencopy{};
}

[[maybe_unused]] void writecopy() {
    // A document with no name yet is rescued under the default one, as the
    // signal path does.
    const char* name = document.filename[0] != '\0' ? document.filename : "tiles.dat";
    if (someoneelses(rescuename(name))) return;
    std::string where;
    if (!writerescue(name, where)) return;
    if (!ours.path.empty() && ours.path != where) removeours();
    ours.path = where;
    ::lstat(where.c_str(), &ours.file);
}

} // namespace

void autorescuepass() {
#if !defined(__EMSCRIPTEN__)
    const long long now = host::current().timems();
    const int busy = input.buttons != 0 || openstep() != 0;
    long long wait = -1;
    switch (rescuestep(timer, now, laststep(), undocount(), document.modified, busy, wait)) {
    case rescueaction::write:
        writecopy();
        rescuewritten(timer, now);
        break;
    case rescueaction::remove:
        if (!ours.path.empty()) removeours();
        break;
    case rescueaction::wait:
        break;
    }
    host::wakeafter(static_cast<int>(wait));
#endif
}

void endautorescue() {
    if (!document.modified && !ours.path.empty()) removeours();
}
