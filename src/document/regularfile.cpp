/*
 * Checks a name's type before and after opening it, so that callers get a descriptor or stream of
 * a regular file only.
 */
#include "document/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int openregular(const char* name, int flags) {
    struct stat status {};
    // Looking first opens nothing: some devices act on an open.
    if (::stat(name, &status) != 0) return -1;
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    // O_NONBLOCK keeps the open from waiting if a pipe has taken the name, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    int fd = ::open(name, flags | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    // The name may have changed between the look and the open.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        // Set after close, which may itself change errno.
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::FILE* readregular(const char* name) {
    int fd = openregular(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    std::FILE* stream = ::fdopen(fd, "rb");
    // A failed fdopen leaves the descriptor open; after success, fclose closes it.
    if (stream == nullptr) ::close(fd);
    return stream;
}

std::string notregular(const char* name) {
    struct stat status {};
    if (::stat(name, &status) != 0 || S_ISREG(status.st_mode)) return "";
    if (S_ISDIR(status.st_mode)) return "a folder";
    if (S_ISFIFO(status.st_mode)) return "a pipe";
    if (S_ISSOCK(status.st_mode)) return "a socket";
    return "a device";
}
