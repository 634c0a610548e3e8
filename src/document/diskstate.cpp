/*
 * Remembers one file's whole path and stat result and later compares a fresh stat of the same path
 * with them; each note replaces the one before.
 */
#include "document/diskstate.h"

#include "document/filepath.h"

#include <sys/stat.h>

#include <string>

namespace {

struct diskstate {
    std::string path; // whole; "" when none was noted
    struct stat file {};
};

diskstate noted;

bool same(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

void notediskstate(const char* name) {
    noted = diskstate{};
    // The path is kept only when stat succeeds, so after a failed note changedondisk finds it
    // empty and answers 0.
    if (::stat(name, &noted.file) == 0) noted.path = wholepath(name);
}

int changedondisk(const char* name) {
    struct stat now {};
    if (noted.path.empty() || wholepath(name) != noted.path || ::stat(name, &now) != 0) return 0;
    return same(now, noted.file) ? 0 : 1;
}
