/*
 * Builds new file contents in a temporary file in the target's own folder, so that the final step
 * is a rename within one folder. A caller takes the descriptor and name from maketemporary, writes
 * through a stream and ends with renameintoplace, renameasnew or discardtemporary, which close the
 * stream and clear the name. After a rename the folder is synced through syncfolder, at once or,
 * while a foldersyncs lives, from a queue kept in file-level state.
 */
#include "document/tempfile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr long DEFAULTNAMEMAX = 255;

// The longest name the folder takes.
std::size_t namemax(const fs::path& folder) {
    // pathconf gives -1 both on an error and where there is no limit; 255 is used for either.
    long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return static_cast<std::size_t>(longest > 0 ? longest : DEFAULTNAMEMAX);
}

// The start of name that leaves room bytes for the rest of a longer one,
// not cut inside a UTF-8 character.
std::string shortened(const std::string& name, std::size_t longest, std::size_t room) {
    if (name.size() + room <= longest) return name;
    // With longest 255 and room 13 (the dot, a six-byte tag, six random characters), a 250-byte
    // name keeps 242 bytes. name[keep] is the first byte dropped, so the loop steps back while
    // that is a UTF-8 continuation byte.
    std::size_t keep = longest > room ? longest - room : 0;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return name.substr(0, keep);
}

// The folders whose syncs wait for the outermost foldersyncs, while one lives.
bool syncswait = false;
std::vector<fs::path> waitingsyncs;

void syncfolder(const fs::path& folder) {
    if (!syncswait) {
        syncfoldernow(folder);
        return;
    }
    // Several files renamed in one folder need only one sync of it, so a folder already queued is
    // not added again.
    if (std::find(waitingsyncs.begin(), waitingsyncs.end(), folder) == waitingsyncs.end())
        waitingsyncs.push_back(folder);
}

} // namespace

// outermost is set before the body raises syncswait, so a nested foldersyncs gets false and its
// destructor leaves the queue to the outer one.
foldersyncs::foldersyncs() : outermost(!syncswait) {
    syncswait = true;
}

foldersyncs::~foldersyncs() {
    if (!outermost) return;
    syncswait = false;
    for (const fs::path& folder : waitingsyncs)
        syncfoldernow(folder);
    waitingsyncs.clear();
}

void syncfoldernow(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

fs::path homefolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr ? fs::path(user->pw_dir) : fs::path();
}

fs::path folderof(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

int maketemporary(const fs::path& target, const char* tag, mode_t mode, std::string& made) {
    const std::string unique = "XXXXXX";
    const std::size_t room = 1 + std::strlen(tag) + unique.size();
    std::string name = ".";
    name += shortened(target.filename().string(), namemax(folderof(target)), room);
    name += tag;
    name += unique;
    const std::string pattern = (folderof(target) / name).string();
    // mkstemp writes the chosen characters over the X's, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int fd = ::mkstemp(buffer.data());
    if (fd < 0) return -1;
    // mkstemp creates the file with mode 0600; fchmod then applies the wanted mode, which the
    // umask does not narrow.
    made = buffer.data();
    ::fchmod(fd, mode);
    return fd;
}

mode_t newfilemode() {
    // The umask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int renameintoplace(std::FILE* stream, std::string& temporary, const std::string& target) {
    bool clean = std::fflush(stream) == 0 && !std::ferror(stream);
    // The contents must reach the disk before the rename, or a power cut could leave the target's
    // name on an incomplete file.
    clean = clean && ::fsync(::fileno(stream)) == 0;
    // fclose stands first so that the stream is closed even when an earlier step failed.
    clean = std::fclose(stream) == 0 && clean;
    if (clean && std::rename(temporary.c_str(), target.c_str()) == 0) {
        syncfolder(folderof(target));
        temporary.clear();
        return 1;
    }
    std::remove(temporary.c_str());
    temporary.clear();
    return 0;
}

namespace {

// A rename that never replaces; where the file system has no such rename, a
// second link that fails on an existing name does the same.
int movenew(const std::string& from, const std::string& to) {
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 1;
    // These two errors mean the flag is not supported here, so link is tried; any other, such as
    // EEXIST, is the answer.
    if (errno != EINVAL && errno != ENOSYS) return 0;
#endif
    if (::link(from.c_str(), to.c_str()) != 0) return 0;
    ::unlink(from.c_str());
    return 1;
}

} // namespace

int renameasnew(std::FILE* stream, std::string& temporary, const std::string& target) {
    bool clean = std::fflush(stream) == 0 && !std::ferror(stream);
    clean = clean && ::fsync(::fileno(stream)) == 0;
    clean = std::fclose(stream) == 0 && clean;
    if (clean && movenew(temporary, target)) {
        syncfolder(folderof(target));
        temporary.clear();
        return 1;
    }
    // remove may change errno, and createfile reads it afterwards to tell a taken name from other
    // failures.
    const int cause = errno;
    std::remove(temporary.c_str());
    temporary.clear();
    errno = cause;
    return 0;
}

void discardtemporary(std::FILE* stream, std::string& temporary) {
    if (stream != nullptr) std::fclose(stream);
    if (!temporary.empty()) {
        std::remove(temporary.c_str());
        temporary.clear();
    }
}
