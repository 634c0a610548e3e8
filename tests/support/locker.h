// Another program holding a flock on a file for as long as this lives: a
// child process of the given user that opened the file read-only (or for
// writing) and locked it.
#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

class locker {
  public:
    // exclusive: LOCK_EX, else LOCK_SH. writing: the file opened read-write.
    locker(const std::string& path, uid_t user, bool exclusive = true, bool writing = false);
    ~locker();
    locker(const locker&) = delete;
    locker& operator=(const locker&) = delete;

    bool holds() const { return locked; } // the child has the lock

  private:
    pid_t child = -1;
    int hold = -1; // the child ends when this is closed
    bool locked = false;
};

} // namespace testsupport
