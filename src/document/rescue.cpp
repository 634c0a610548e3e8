#include "document/rescue.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "document/datastore.h"
#include "document/tempfile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* rescuesuffix = ".rescue";
constexpr const char* temporarytag = "-";

fs::path homefolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr ? fs::path(user->pw_dir) : fs::path();
}

// A new file renamed onto path: whatever was at path (an earlier copy, or a
// link to some other file) is replaced as a name, never written through.
int writecopy(const fs::path& path) {
    std::string temporary;
    int fd = maketemporary(path, temporarytag, newfilemode(), temporary);
    if (fd < 0) {
        return 0;
    }
    std::FILE* stream = ::fdopen(fd, "wb");
    if (stream == nullptr) {
        ::close(fd);
        discardtemporary(nullptr, temporary);
        return 0;
    }
    if (!savewhole(stream)) {
        discardtemporary(stream, temporary);
        return 0;
    }
    return renameintoplace(stream, temporary, path.string());
}

} // namespace

int writerescue(const char* name, std::string& where) {
    std::string datafile(name);
    while (datafile.size() > 1 && datafile.back() == '/') {
        datafile.pop_back();
    }
    fs::path beside(datafile + rescuesuffix);
    if (writecopy(beside)) {
        where = beside.string();
        return 1;
    }
    fs::path home = homefolder();
    if (home.empty()) {
        return 0;
    }
    fs::path inhome = home / beside.filename();
    if (writecopy(inhome)) {
        where = inhome.string();
        return 1;
    }
    return 0;
}
