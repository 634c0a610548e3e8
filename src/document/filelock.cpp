/*
 * Locks a file by path with flock and makes sure the path still names the file that was locked.
 * lockfile polls until it gets the lock or the wait runs out, and unlockfile releases it by
 * closing the descriptor. heldlock keeps one lock for the whole run; lockfile hands out a copy of
 * it, marked held, which unlockfile forgets without closing.
 */
#include "document/filelock.h"

#include "document/regularfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace {

constexpr int RETRYMS = 20;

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

} // namespace

int lockfile(const char* path, filelock& lock) {
    lock = filelock{};
    struct stat file {};
    // A second open of the same file would be refused by flock even within this process, so the
    // held lock is lent instead. From holdlock, lock is heldlock itself and was just cleared, so
    // this is passed over.
    if (heldlock.fd >= 0 && ::stat(path, &file) == 0 && file.st_dev == heldlock.device &&
        file.st_ino == heldlock.inode) {
        lock = heldlock;
        return LOCK_TAKEN;
    }
    // Up to 101 tries, at counts 0, 20 and so on to 2000.
    for (int waited = 0;; waited += RETRYMS) {
        int fd = openforlock(path);
        if (fd < 0) return LOCK_NOFILE;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &file) == 0) {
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
        // Taken before close, which may change errno.
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        if (!busy || waited >= LOCKWAITMS) return busy ? LOCK_BUSY : LOCK_NOFILE;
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
