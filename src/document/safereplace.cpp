#include "document/safereplace.h"

#include "document/document.h"
#include "document/filemessages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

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

// Permissions for the new file: the old file's, or what a newly created file
// would get.
mode_t newfilemode(const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        return old.st_mode & 07777;
    }
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncfolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

fs::path folderof(const fs::path& target) {
    fs::path folder = target.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

struct replacement {
    std::FILE* stream = nullptr;
    std::string target;    // the file that gets the new contents
    std::string temporary; // empty when writing straight into the target
};

// Opens a binary stream for the new contents of the file name. A name that
// is a symbolic link replaces the file it points to; a name that is not a
// regular file (a device, a pipe) is written directly. 1, or 0 when no
// stream can be created.
int beginreplace(const char* name, replacement& file) {
    file = replacement{};
    fs::path target = resolvetarget(name);
    file.target = target.string();
    if (target.filename().empty()) {
        return 0;
    }

    std::error_code error;
    fs::file_status status = fs::status(target, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        file.stream = std::fopen(file.target.c_str(), "wb");
        return file.stream != nullptr;
    }

    std::string pattern =
        (folderof(target) / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int fd = ::mkstemp(buffer.data());
    if (fd < 0) {
        return 0;
    }
    file.temporary = buffer.data();
    ::fchmod(fd, newfilemode(target));
    file.stream = ::fdopen(fd, "wb");
    if (file.stream == nullptr) {
        ::close(fd);
        std::remove(file.temporary.c_str());
        file.temporary.clear();
        return 0;
    }
    return 1;
}

// Flushes, syncs and closes the stream, then puts the new file in place.
// 1 when every step succeeded; otherwise the old file stays as it was and
// the temporary file is removed.
int commitreplace(replacement& file) {
    std::FILE* stream = file.stream;
    file.stream = nullptr;
    bool clean = std::fflush(stream) == 0 && !std::ferror(stream);
    if (clean && !file.temporary.empty()) {
        clean = ::fsync(::fileno(stream)) == 0;
    }
    clean = std::fclose(stream) == 0 && clean;
    if (file.temporary.empty()) {
        return clean;
    }
    if (clean && std::rename(file.temporary.c_str(), file.target.c_str()) == 0) {
        syncfolder(folderof(file.target));
        file.temporary.clear();
        return 1;
    }
    std::remove(file.temporary.c_str());
    file.temporary.clear();
    return 0;
}

// Closes the stream and removes the temporary file; the old file stays.
void abandonreplace(replacement& file) {
    if (file.stream != nullptr) {
        std::fclose(file.stream);
        file.stream = nullptr;
    }
    if (!file.temporary.empty()) {
        std::remove(file.temporary.c_str());
        file.temporary.clear();
    }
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
