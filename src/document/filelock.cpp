#include "document/filelock.h"

#include "document/lockholders.h"
#include "document/regularfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace {

constexpr int RETRYMS = 20;
// How long a lock that only readers hold is waited for: long enough for one
// of this program's reads to finish.
constexpr int READERSWAITMS = 250;

filelock heldlock;

// The file path names now, opened for locking: for reading, or for writing
// when the user may only write it.
int openforlock(const char* path) {
    int fd = openregular(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = openregular(path, O_WRONLY | O_CLOEXEC);
    return fd;
}

bool names(const char* path, const struct stat& file) {
    struct stat now {};
    return ::stat(path, &now) == 0 && now.st_dev == file.st_dev && now.st_ino == file.st_ino;
}

void pause(int milliseconds) {
    timespec delay{0, static_cast<long>(milliseconds) * 1000000L};
    ::nanosleep(&delay, nullptr);
}

enum class turn { taken, passed, retry, busy, failed };

// One try for the lock (LOCK_EX or LOCK_SH) on fd after waiting so long. A
// lock held past a short wait only by processes that may not write the file
// is passed by: it keeps no writer out.
turn trylock(int fd, int operation, int waited) {
    if (::flock(fd, operation | LOCK_NB) == 0) return turn::taken;
    if (errno != EWOULDBLOCK) return turn::failed;
    if (waited >= READERSWAITMS && heldbyreadersonly(fd)) return turn::passed;
    return waited >= LOCKWAITMS ? turn::busy : turn::retry;
}

bool heldhere(const struct stat& file) {
    return heldlock.fd >= 0 && file.st_dev == heldlock.device && file.st_ino == heldlock.inode;
}

} // namespace

int lockfile(const char* path, filelock& lock) {
    lock = filelock{};
    struct stat file {};
    if (::stat(path, &file) == 0 && heldhere(file)) {
        lock = heldlock;
        return LOCK_TAKEN;
    }
    for (int waited = 0;; waited += RETRYMS) {
        int fd = openforlock(path);
        if (fd < 0) return LOCK_NOFILE;
        const turn got = trylock(fd, LOCK_EX, waited);
        if ((got == turn::taken || got == turn::passed) && ::fstat(fd, &file) == 0) {
            if (names(path, file)) {
                lock.fd = fd;
                lock.device = file.st_dev;
                lock.inode = file.st_ino;
                return LOCK_TAKEN;
            }
            // Locked a file that has just been replaced: the new one now.
            ::close(fd);
            if (waited >= LOCKWAITMS) return LOCK_BUSY;
            continue;
        }
        ::close(fd);
        if (got == turn::busy) return LOCK_BUSY;
        if (got != turn::retry) return LOCK_NOFILE;
        pause(RETRYMS);
    }
}

int sharelock(int fd) {
    struct stat file {};
    if (::fstat(fd, &file) == 0 && heldhere(file)) return LOCK_TAKEN;
    for (int waited = 0;; waited += RETRYMS) {
        const turn got = trylock(fd, LOCK_SH, waited);
        if (got == turn::busy) return LOCK_BUSY;
        // A file system without locks has no writers to wait for.
        if (got != turn::retry) return LOCK_TAKEN;
        pause(RETRYMS);
    }
}

void unlockfile(filelock& lock) {
    if (lock.fd >= 0 && !lock.held) ::close(lock.fd);
    lock = filelock{};
}

int holdlock(const char* path) {
    if (heldlock.fd >= 0) ::close(heldlock.fd);
    const int result = lockfile(path, heldlock);
    heldlock.held = result == LOCK_TAKEN;
    return result;
}
