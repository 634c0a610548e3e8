#include "document/backupcopy.h"

#include "document/tempfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* backupsuffix = ".backup";
constexpr mode_t backupmode = 0600;
constexpr std::size_t CHUNK = std::size_t{64} << 10;

bool copyrange(int from, int to, off_t start, off_t end, std::vector<char>& chunk) {
    while (start < end) {
        const auto want = static_cast<std::size_t>(std::min<off_t>(end - start, chunk.size()));
        const ssize_t got = ::pread(from, chunk.data(), want, start);
        if (got <= 0) return false;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::pwrite(to, chunk.data() + done, got - done, start + done);
            if (put <= 0) return false;
            done += put;
        }
        start += got;
    }
    return true;
}

// The data of from copied to the same offsets of to, which has from's size;
// the holes of a sparse file are skipped.
bool copydata(int from, int to) {
    struct stat file {};
    if (::fstat(from, &file) != 0 || ::ftruncate(to, file.st_size) != 0) return false;
    std::vector<char> chunk(CHUNK);
#if !defined(SEEK_DATA)
    // No holes to find (the web page's files).
    return copyrange(from, to, 0, file.st_size, chunk);
#else
    for (off_t at = 0; at < file.st_size;) {
        off_t start = ::lseek(from, at, SEEK_DATA);
        if (start < 0 && errno == ENXIO) return true; // only a hole is left
        if (start < 0) return copyrange(from, to, at, file.st_size, chunk);
        off_t end = ::lseek(from, start, SEEK_HOLE);
        if (end < 0) end = file.st_size;
        if (!copyrange(from, to, start, end, chunk)) return false;
        at = end;
    }
    return true;
#endif
}

// A new file for the backup of path in folder: "<name>.backup", or a unique
// name after it when an earlier backup keeps that one.
int createbackup(const fs::path& folder, const fs::path& path, std::string& made) {
    const fs::path plain = folder / (path.filename().string() + backupsuffix);
    int fd =
        ::open(plain.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, backupmode);
    if (fd >= 0) {
        made = plain.string();
        return fd;
    }
    if (errno != EEXIST) return -1;
    std::string unique = plain.string() + "-XXXXXX";
    fd = ::mkstemp(unique.data());
    if (fd < 0) return -1;
    ::fchmod(fd, backupmode);
    made = unique;
    return fd;
}

} // namespace

std::string backupname(const fs::path& path) {
    return path.string() + backupsuffix;
}

int makebackup(int fd, const fs::path& path, std::string& made) {
    for (const fs::path& folder : {folderof(path), homefolder()}) {
        if (folder.empty()) continue;
        const int copy = createbackup(folder, path, made);
        if (copy < 0) continue;
        // Looking for the data moves fd's offset: the write starts at 0 again.
        const bool whole =
            copydata(fd, copy) && ::fsync(copy) == 0 && ::lseek(fd, 0, SEEK_SET) == 0;
        if (::close(copy) == 0 && whole) {
            syncfoldernow(folderof(made));
            return 1;
        }
        ::unlink(made.c_str());
        made.clear();
    }
    return 0;
}

int restorebackup(const std::string& backup, int fd) {
    const int from = ::open(backup.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return 0;
    // What the failed write left goes first, so that no new byte stays in a hole.
    const bool whole = ::ftruncate(fd, 0) == 0 && copydata(from, fd) && ::fsync(fd) == 0;
    ::close(from);
    return whole ? 1 : 0;
}

void dropbackup(std::string& backup) {
    if (backup.empty()) return;
    ::unlink(backup.c_str());
    syncfoldernow(folderof(backup));
    backup.clear();
}

std::string keptbackup(const fs::path& path) {
    std::error_code error;
    const fs::path home = homefolder();
    const fs::path places[] = {backupname(path),
                               home.empty() ? fs::path() : home / backupname(path.filename())};
    for (const fs::path& place : places)
        if (!place.empty() && fs::is_regular_file(fs::symlink_status(place, error)))
            return place.string();
    return "";
}
