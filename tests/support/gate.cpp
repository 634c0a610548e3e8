#include "support/gate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace testsupport {

namespace {

// Opens the pipe for reading (waiting for its writer) and reads it to its end.
void drain(const std::string& pipe) {
    const int fd = ::open(pipe.c_str(), O_RDONLY);
    if (fd < 0) return;
    char chunk[4096];
    while (::read(fd, chunk, sizeof chunk) > 0) {
    }
    ::close(fd);
}

// A writer that opens and closes at once, so that a waiting reader goes on.
void release(const std::string& pipe) {
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
}

} // namespace

gate::gate(const std::string& folder, std::function<void()> todo, const std::string& tag)
    : arrive(folder + "/" + tag + "-arrive.png"), leave(folder + "/" + tag + "-leave.png"),
      action(std::move(todo)) {
    ::mkfifo(arrive.c_str(), 0600);
    ::mkfifo(leave.c_str(), 0600);
    watcher = std::thread([this] {
        drain(arrive);
        if (!cancelled) {
            action();
            done = true;
        }
        drain(leave);
        finished = true;
    });
}

gate::~gate() {
    // Not come yet: the watcher's reads end at once, with nothing done.
    cancelled = true;
    while (!finished) {
        release(arrive);
        release(leave);
        ::usleep(1000);
    }
    watcher.join();
    ::unlink(arrive.c_str());
    ::unlink(leave.c_str());
}

std::string gate::steps() const {
    return "shot " + arrive + "\nshot " + leave + "\n";
}

} // namespace testsupport
