#include "document/safereplace.h"

#include "document/attributes.h"
#include "document/backupcopy.h"
#include "document/document.h"
#include "document/filelock.h"
#include "document/filemessages.h"
#include "document/persist.h"
#include "document/regularfile.h"
#include "document/signalhold.h"
#include "document/tempfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Tells the temporary file of a save from others after a power cut.
constexpr const char* temporarytag = ".save-";
// Links followed before a name counts as a loop.
constexpr int MAXLINKS = 40;

// Whether the program may follow the link path as the kernel's rule for
// shared folders has it: a link in a sticky folder that anyone may write is
// followed only when it belongs to the follower or to the folder's owner, so
// that no other user's link can lead a write elsewhere.
bool mayfollow(const fs::path& path) {
    struct stat link {};
    struct stat folder {};
    if (::lstat(path.c_str(), &link) != 0 || ::stat(folderof(path).c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The file that a write to name really changes: symbolic links followed,
// also to a file that does not exist yet. 0 for a loop, an unreadable link
// or one the shared folder's rule refuses (refused names it then).
int resolvetarget(const char* name, fs::path& target, fs::path* refused = nullptr) {
    fs::path path(name);
    for (int hops = 0; hops < MAXLINKS; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            target = path;
            return 1;
        }
        if (!mayfollow(path)) {
            if (refused != nullptr) *refused = path;
            errno = EACCES;
            return 0;
        }
        fs::path next = fs::read_symlink(path, error);
        if (error) return 0;
        path = next.is_absolute() ? next : folderof(path) / next;
    }
    errno = ELOOP;
    return 0;
}

enum class way {
    temporary, // a new file renamed over the old one
    inplace,   // the old file overwritten, its contents kept to put back
};

struct replacement {
    way how = way::temporary;
    std::FILE* stream = nullptr;
    fs::path target;
    bool exists = false; // target is a file already, described by old
    struct stat old {};
    filelock lock;
    std::string temporary;
    std::string backup; // the old contents of a write in place, "" when in oldbytes
    std::vector<unsigned char> oldbytes;
    int restorefd = -1;

    replacement() = default;
    replacement(const replacement&) = delete;
    replacement& operator=(const replacement&) = delete;
    ~replacement() { unlockfile(lock); }
};

bool readwhole(int fd, std::vector<unsigned char>& content) {
    unsigned char chunk[8192];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, chunk, sizeof chunk, at);
        if (got < 0) return false;
        if (got == 0) return true;
        content.insert(content.end(), chunk, chunk + got);
        at += got;
    }
}

// The new file has what the old one had: the mode bits exactly, the owner
// and group, the extended attributes and the access ACL.
bool keepsidentity(int fd, const replacement& file, mode_t mode) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return false;
    if (made.st_uid != file.old.st_uid || made.st_gid != file.old.st_gid) {
        // Changing the owner may clear the set-id bits: the mode again after it.
        if (::fchown(fd, file.old.st_uid, file.old.st_gid) != 0 || ::fchmod(fd, mode) != 0)
            return false;
    }
    if (!copyattributes(file.lock.fd, fd)) return false;
    // An ACL sets the group bits, and the system may clear a set-id bit.
    return ::fstat(fd, &made) == 0 && (made.st_mode & 07777) == mode;
}

// The temporary file for the target; for an existing file it is given up (0)
// when it cannot have what the old file has.
int begintemporary(replacement& file) {
    mode_t mode = file.exists ? (file.old.st_mode & 07777) : newfilemode();
    int fd = maketemporary(file.target, temporarytag, mode, file.temporary);
    if (fd < 0) return 0;
    bool keeps = !file.exists || keepsidentity(fd, file, mode);
    file.stream = keeps ? ::fdopen(fd, "wb") : nullptr;
    if (file.stream == nullptr) {
        ::close(fd);
        discardtemporary(nullptr, file.temporary);
        return 0;
    }
    file.how = way::temporary;
    return 1;
}

// Opens the target for writing without truncating it, its contents streamed
// to a backup first, or read into memory where no folder takes a backup.
int begininplace(replacement& file) {
    int fd = openregular(file.target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return 0;
    if (!makebackup(fd, file.target, file.backup) && !readwhole(fd, file.oldbytes)) {
        ::close(fd);
        return 0;
    }
    file.restorefd = ::dup(fd);
    file.stream = file.restorefd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (file.stream == nullptr) {
        ::close(fd);
        if (file.restorefd >= 0) {
            ::close(file.restorefd);
            file.restorefd = -1;
        }
        dropbackup(file.backup);
        return 0;
    }
    file.how = way::inplace;
    return 1;
}

// Finds the file a write to name changes and, when it exists, locks it.
// 1 ready, 0 it may not or cannot be written, -1 another writer holds it.
int preparereplace(const char* name, replacement& file) {
    if (!resolvetarget(name, file.target) || file.target.filename().empty()) return 0;
    if (::stat(file.target.c_str(), &file.old) != 0) return errno == ENOENT ? 1 : 0;
    // Only a regular file is a file: a folder, a pipe or a device is refused.
    if (!S_ISREG(file.old.st_mode)) {
        errno = EINVAL;
        return 0;
    }
    // As creating it for writing would: the user's own permissions decide.
    if (::access(file.target.c_str(), W_OK) != 0) return 0;
    const int locked = lockfile(file.target.c_str(), file.lock);
    if (locked != LOCK_TAKEN) return locked == LOCK_BUSY ? -1 : 0;
    // What is locked is the file as it is now; another writer may have
    // replaced it while this one waited.
    if (::fstat(file.lock.fd, &file.old) != 0) return 0;
    file.exists = true;
    return 1;
}

// Opens a binary stream for the new contents; 1, or 0 when it cannot.
int beginreplace(replacement& file) {
    if (!file.exists) return begintemporary(file);
    if (file.old.st_nlink == 1 && begintemporary(file)) return 1;
    return begininplace(file);
}

// Writes the old contents back over whatever the failed write left. A
// backup that could not be put back stays.
void restoreold(replacement& file) {
    if (!file.backup.empty()) {
        if (restorebackup(file.backup, file.restorefd)) dropbackup(file.backup);
    } else {
        std::size_t done = 0;
        while (done < file.oldbytes.size()) {
            ssize_t put = ::pwrite(file.restorefd, file.oldbytes.data() + done,
                                   file.oldbytes.size() - done, static_cast<off_t>(done));
            if (put <= 0) break;
            done += static_cast<std::size_t>(put);
        }
        if (::ftruncate(file.restorefd, static_cast<off_t>(file.oldbytes.size())) == 0)
            ::fsync(file.restorefd);
    }
    ::close(file.restorefd);
    file.restorefd = -1;
}

// Closes the stream and leaves the old file as it was.
void abandonreplace(replacement& file) {
    std::FILE* stream = file.stream;
    file.stream = nullptr;
    if (file.how == way::temporary) {
        discardtemporary(stream, file.temporary);
        return;
    }
    std::fclose(stream);
    restoreold(file);
}

// Flushes and closes the stream and puts the new contents in place; 1 when
// every step succeeded, otherwise the old file stays as it was.
int commitreplace(replacement& file) {
    std::FILE* stream = file.stream;
    if (file.how == way::temporary) {
        file.stream = nullptr;
        return renameintoplace(stream, file.temporary, file.target.string());
    }
    bool clean = std::fflush(stream) == 0 && !std::ferror(stream);
    long length = clean ? std::ftell(stream) : -1;
    clean = length >= 0 && ::ftruncate(file.restorefd, static_cast<off_t>(length)) == 0 &&
            ::fsync(file.restorefd) == 0;
    if (!clean) {
        abandonreplace(file);
        return 0;
    }
    file.stream = nullptr;
    std::fclose(stream);
    ::close(file.restorefd);
    file.restorefd = -1;
    // The new contents are whole and synced: the old ones are no longer needed.
    dropbackup(file.backup);
    return 1;
}

} // namespace

int replacefile(const char* name, const std::function<int(std::FILE*)>& write) {
    replacement file;
    const int ready = preparereplace(name, file);
    if (ready != 1) return ready == 0 ? REPLACE_NOTCREATED : REPLACE_BUSY;
    // From here until the file is whole again, old or new, nothing ends the
    // program: a write in place and its putting back are one step.
    signalhold hold;
    if (!beginreplace(file)) return REPLACE_NOTCREATED;
    if (!write(file.stream)) {
        abandonreplace(file);
        return REPLACE_NOTWRITTEN;
    }
    if (std::fflush(file.stream) != 0 || std::ferror(file.stream)) {
        abandonreplace(file);
        return REPLACE_UNFINISHED;
    }
    return commitreplace(file) ? REPLACE_DONE : REPLACE_UNFINISHED;
}

int createfile(const char* name, const std::function<int(std::FILE*)>& write) {
    std::error_code error;
    if (fs::symlink_status(name, error).type() != fs::file_type::not_found) {
        errno = EEXIST;
        return REPLACE_EXISTS;
    }
    replacement file;
    file.target = name;
    if (file.target.filename().empty()) return REPLACE_NOTCREATED;
    signalhold hold;
    if (!begintemporary(file)) return REPLACE_NOTCREATED;
    std::FILE* stream = file.stream;
    file.stream = nullptr;
    if (!write(stream) || std::fflush(stream) != 0 || std::ferror(stream)) {
        discardtemporary(stream, file.temporary);
        return REPLACE_NOTWRITTEN;
    }
    if (renameasnew(stream, file.temporary, file.target.string())) return REPLACE_DONE;
    return errno == EEXIST ? REPLACE_EXISTS : REPLACE_UNFINISHED;
}

int writtenfile(const char* name, fs::path& target) {
    return resolvetarget(name, target);
}

int plantedlink(const char* name, fs::path& link) {
    fs::path target;
    link.clear();
    return !resolvetarget(name, target, &link) && !link.empty() ? 1 : 0;
}

const char* replacedocument(const char* name, void (*head)(std::FILE* stream),
                            const itemwriter& tiles, const itemwriter& map,
                            const itemwriter& colours, const char* unfinished) {
    const char* failure = unfinished;
    const struct {
        int option;
        const itemwriter& item;
    } items[] = {{document.tilesoption, tiles},
                 {document.mapoption, map},
                 {document.coloursoption, colours}};
    auto writeall = [&](std::FILE* stream) {
        head(stream);
        for (const auto& entry : items) {
            if (entry.option && !entry.item.write(stream)) {
                failure = entry.item.failure;
                return 0;
            }
        }
        return 1;
    };
    switch (replacefile(name, writeall)) {
    case REPLACE_DONE:
        // Written, but lost with the page unless the host stored it.
        return persistwritten(name) ? nullptr : unfinished;
    case REPLACE_NOTCREATED:
        return filemessages::fileopenfailed;
    case REPLACE_NOTWRITTEN:
        return failure;
    case REPLACE_BUSY:
        return filemessages::fileinuse;
    default:
        return unfinished;
    }
}

const char* reportwithcause(const char* failure, int cause) {
    if (failure == filemessages::fileopenfailed || failure == filemessages::fileinuse)
        return failure;
    const bool diskfault = cause == ENOSPC || cause == EDQUOT || cause == EFBIG || cause == EIO;
    return diskfault ? std::strerror(cause) : failure;
}
