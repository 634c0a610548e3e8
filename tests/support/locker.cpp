/*
 * Holds a flock from a second process, since the lock has to belong to another program. The
 * constructor forks a child, which locks the file, answers one byte through one pipe and then
 * blocks reading the other. The destructor closes that second pipe to end the child, and reaps it.
 */
#include "support/locker.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

locker::locker(const std::string& path, uid_t user, bool exclusive, bool writing) {
    int ready[2];
    int held[2];
    if (::pipe(ready) != 0) return;
    if (::pipe(held) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::close(held[1]);
        // Groups change before the user, because after setuid the child may no longer have the
        // right to change them.
        const gid_t group = static_cast<gid_t>(user);
        if (user != ::getuid() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0))
            ::_exit(1);
        const int fd = ::open(path.c_str(), writing ? O_RDWR : O_RDONLY);
        const char answer = fd >= 0 && ::flock(fd, exclusive ? LOCK_EX : LOCK_SH) == 0 ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
        char end = 0;
        while (::read(held[0], &end, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(held[0]);
    hold = held[1];
    char answer = 'n';
    // A child that exits early sends no byte, so read returns 0 and locked stays false.
    locked = child > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
}

locker::~locker() {
    if (hold >= 0) ::close(hold);
    if (child > 0) ::waitpid(child, nullptr, 0);
}

} // namespace testsupport
