#include "document/rescue.h"

#include "document/attributes.h"
#include "document/datastore.h"
#include "document/regularfile.h"
#include "document/tempfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* rescuesuffix = ".rescue";
constexpr const char* temporarytag = "-";
// A copy of a document that has no file yet is the user's alone.
constexpr mode_t privatemode = 0600;
constexpr mode_t groupbits = 0070;

// Whom the copy may be shown to: those the data file is shown to, never more.
struct privacy {
    mode_t mode = privatemode;
    int datafd = -1; // the data file, for its group and attributes; -1 when none

    privacy(const privacy&) = delete;
    privacy& operator=(const privacy&) = delete;
    explicit privacy(const std::string& datafile) {
        datafd = openregular(datafile.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (datafd >= 0 && ::fstat(datafd, &status) == 0) mode = status.st_mode & 0777;
    }
    ~privacy() {
        if (datafd >= 0) ::close(datafd);
    }
};

// The copy gets the data file's group and ACL; where it cannot, its group
// has no access at all, since the mode's group bits may stand for more
// people than the data file's group entry.
void narrowaccess(int fd, const privacy& data) {
    struct stat file {};
    struct stat copy {};
    if (data.datafd < 0 || ::fstat(data.datafd, &file) != 0 || ::fstat(fd, &copy) != 0) return;
    const bool group =
        copy.st_gid == file.st_gid || ::fchown(fd, static_cast<uid_t>(-1), file.st_gid) == 0;
    if (!group || !copyattributes(data.datafd, fd)) ::fchmod(fd, data.mode & ~groupbits);
}

// A new file renamed onto path: whatever was at path (an earlier copy, or a
// link to some other file) is replaced as a name, never written through.
int writecopy(const fs::path& path, const privacy& data) {
    std::string temporary;
    int fd = maketemporary(path, temporarytag, data.mode, temporary);
    if (fd < 0) return 0;
    narrowaccess(fd, data);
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

std::string withoutslashes(const char* name) {
    std::string datafile(name);
    while (datafile.size() > 1 && datafile.back() == '/')
        datafile.pop_back();
    return datafile;
}

} // namespace

std::string rescuename(const char* name) {
    return withoutslashes(name) + rescuesuffix;
}

int writerescue(const char* name, std::string& where) {
    const privacy data(withoutslashes(name));
    const fs::path beside(rescuename(name));
    if (writecopy(beside, data)) {
        where = beside.string();
        return 1;
    }
    fs::path home = homefolder();
    if (home.empty()) return 0;
    fs::path inhome = home / beside.filename();
    if (writecopy(inhome, data)) {
        where = inhome.string();
        return 1;
    }
    return 0;
}

std::string newerrescue(const char* name) {
    const std::string datafile = withoutslashes(name);
    struct stat file {};
    const bool there = ::stat(datafile.c_str(), &file) == 0;
    const fs::path beside(rescuename(name));
    const fs::path home = homefolder();
    for (const fs::path& copy : {beside, home.empty() ? fs::path() : home / beside.filename()}) {
        struct stat rescued {};
        if (copy.empty() || ::lstat(copy.c_str(), &rescued) != 0 || !S_ISREG(rescued.st_mode))
            continue;
        const bool newer = !there || rescued.st_mtim.tv_sec > file.st_mtim.tv_sec ||
                           (rescued.st_mtim.tv_sec == file.st_mtim.tv_sec &&
                            rescued.st_mtim.tv_nsec > file.st_mtim.tv_nsec);
        if (newer) return copy.string();
    }
    return "";
}
