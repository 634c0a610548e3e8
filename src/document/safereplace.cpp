#include "document/safereplace.h"

#include "document/document.h"
#include "document/filemessages.h"
#include "document/tempfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Tells the temporary file of a save from others after a power cut.
constexpr const char* temporarytag = ".save-";

// The file that a write to name really changes: symbolic links followed.
fs::path resolvetarget(const char* name) {
    std::error_code error;
    fs::path path(name);
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        fs::path real = fs::weakly_canonical(path, error);
        if (!error) {
            return real;
        }
    }
    return path;
}

enum class way {
    temporary, // a new file renamed over the old one
    inplace,   // the old file overwritten, its contents kept to put back
    direct,    // a device or pipe, written as it is
};

struct replacement {
    way how = way::temporary;
    std::FILE* stream = nullptr;
    std::string target;
    std::string temporary;
    std::vector<unsigned char> old;
    int restorefd = -1;
};

bool readwhole(const std::string& path, std::vector<unsigned char>& content) {
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr) {
        return false;
    }
    unsigned char chunk[8192];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
        content.insert(content.end(), chunk, chunk + got);
    }
    bool clean = !std::ferror(stream);
    std::fclose(stream);
    return clean;
}

// The temporary file for target; with old, it takes the old file's mode,
// owner and group, and is given up (0) when the owner or group cannot be kept.
int begintemporary(const fs::path& target, const struct stat* old, replacement& file) {
    mode_t mode = old != nullptr ? (old->st_mode & 07777) : newfilemode();
    int fd = maketemporary(target, temporarytag, mode, file.temporary);
    if (fd < 0) {
        return 0;
    }
    struct stat made {};
    bool keeps = ::fstat(fd, &made) == 0;
    if (keeps && old != nullptr && (made.st_uid != old->st_uid || made.st_gid != old->st_gid)) {
        // Changing the owner may clear the set-id bits: the mode again after it.
        keeps = ::fchown(fd, old->st_uid, old->st_gid) == 0 && ::fchmod(fd, mode) == 0;
    }
    file.stream = keeps ? ::fdopen(fd, "wb") : nullptr;
    if (file.stream == nullptr) {
        ::close(fd);
        discardtemporary(nullptr, file.temporary);
        return 0;
    }
    file.how = way::temporary;
    return 1;
}

// Opens target for writing without truncating it, its contents read first.
int begininplace(const fs::path& target, replacement& file) {
    if (!readwhole(target.string(), file.old)) {
        return 0;
    }
    int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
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
        return 0;
    }
    file.how = way::inplace;
    return 1;
}

int begindirect(const fs::path& target, replacement& file) {
    file.stream = std::fopen(target.c_str(), "wb");
    file.how = way::direct;
    return file.stream != nullptr;
}

// Opens a binary stream for the new contents of the file name; 1, or 0 when
// it may not or cannot be written.
int beginreplace(const char* name, replacement& file) {
    fs::path target = resolvetarget(name);
    file.target = target.string();
    if (target.filename().empty()) {
        return 0;
    }
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        return errno == ENOENT && begintemporary(target, nullptr, file);
    }
    if (S_ISDIR(old.st_mode)) {
        return 0;
    }
    if (!S_ISREG(old.st_mode)) {
        return begindirect(target, file);
    }
    // As creating it for writing would: the user's own permissions decide.
    if (::access(target.c_str(), W_OK) != 0) {
        return 0;
    }
    if (old.st_nlink == 1 && begintemporary(target, &old, file)) {
        return 1;
    }
    return begininplace(target, file);
}

// Writes the old contents back over whatever the failed write left.
void restoreold(replacement& file) {
    std::size_t done = 0;
    while (done < file.old.size()) {
        ssize_t put = ::pwrite(file.restorefd, file.old.data() + done, file.old.size() - done,
                               static_cast<off_t>(done));
        if (put <= 0) {
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    if (::ftruncate(file.restorefd, static_cast<off_t>(file.old.size())) == 0) {
        ::fsync(file.restorefd);
    }
    ::close(file.restorefd);
    file.restorefd = -1;
}

// Closes the stream and leaves the old file as it was.
void abandonreplace(replacement& file) {
    std::FILE* stream = file.stream;
    file.stream = nullptr;
    switch (file.how) {
    case way::temporary:
        discardtemporary(stream, file.temporary);
        break;
    case way::inplace:
        std::fclose(stream);
        restoreold(file);
        break;
    case way::direct:
        std::fclose(stream);
        break;
    }
}

// Flushes and closes the stream and puts the new contents in place; 1 when
// every step succeeded, otherwise the old file stays as it was.
int commitreplace(replacement& file) {
    std::FILE* stream = file.stream;
    if (file.how == way::temporary) {
        file.stream = nullptr;
        return renameintoplace(stream, file.temporary, file.target);
    }
    bool clean = std::fflush(stream) == 0 && !std::ferror(stream);
    if (file.how == way::direct) {
        file.stream = nullptr;
        return std::fclose(stream) == 0 && clean;
    }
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
    return 1;
}

} // namespace

int replacefile(const char* name, const std::function<int(std::FILE*)>& write) {
    replacement file;
    if (!beginreplace(name, file)) {
        return REPLACE_NOTCREATED;
    }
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

const char* replacedocument(const char* name, void (*head)(std::FILE* stream),
                            const itemwriter& tiles, const itemwriter& map,
                            const itemwriter& colours, const char* unfinished) {
    const char* failure = unfinished;
    const struct {
        int option;
        const itemwriter& item;
    } items[] = {{tilesoption, tiles}, {mapoption, map}, {coloursoption, colours}};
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
        return nullptr;
    case REPLACE_NOTCREATED:
        return filemessages::fileopenfailed;
    case REPLACE_NOTWRITTEN:
        return failure;
    default:
        return unfinished;
    }
}
