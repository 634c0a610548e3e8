/*
 * Makes uniquely named temporary files and folders and records each path in one shared list, whose
 * destructor deletes them as the process exits normally. The list is locked while a path is added,
 * and it remembers which process created it.
 */
#include "support/tempfolders.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

namespace testsupport {

namespace {

// Tests may make them from several threads at once (two programs run side
// by side).
struct madepaths {
    std::mutex guard;
    std::vector<std::string> paths;
    pid_t owner = ::getpid();
    void add(const std::string& path) {
        const std::lock_guard<std::mutex> hold(guard);
        paths.push_back(path);
    }
    ~madepaths() {
        // A forked child inherits a copy of the list; if it exits through static destructors, this
        // keeps it from deleting paths its parent still uses.
        if (::getpid() != owner) return;
        for (const std::string& path : paths) {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }
};

madepaths& made() {
    static madepaths all;
    return all;
}

std::string pattern(const std::string& kind, const std::string& suffix) {
    return tempdirectory() + "/mosarix-" + kind + "-XXXXXX" + suffix;
}

} // namespace

std::string tempdirectory() {
    const char* dir = std::getenv("TMPDIR");
    return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

std::string maketempfolder(const std::string& kind) {
    std::string path = pattern(kind, "");
    // mkdtemp writes the chosen name over the X's in path itself.
    if (::mkdtemp(path.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a folder " << path;
        return tempdirectory();
    }
    made().add(path);
    return path;
}

int maketempfile(std::string& path, const std::string& kind, const std::string& suffix) {
    path = pattern(kind, suffix);
    // mkstemps needs the suffix length to find the X's before it.
    const int fd = ::mkstemps(path.data(), static_cast<int>(suffix.size()));
    if (fd >= 0) made().add(path);
    return fd;
}

} // namespace testsupport
