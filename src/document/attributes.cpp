#include "document/attributes.h"

#if !defined(__EMSCRIPTEN__)
#include <sys/xattr.h>
#endif

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#if defined(__EMSCRIPTEN__)

// The browser's file system keeps no attributes: there are none to carry.
int copyattributes(int, int) {
    return 1;
}

#else

namespace {

constexpr const char* accessacl = "system.posix_acl_access";

// The names of the file's attributes, each ended by a zero byte; false when
// they cannot be listed. A file system without attributes has none.
bool listnames(int fd, std::vector<char>& names) {
    for (;;) {
        ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            names.clear();
            return errno == ENOTSUP;
        }
        names.resize(static_cast<std::size_t>(size));
        ssize_t got = size == 0 ? 0 : ::flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

bool readvalue(int fd, const char* name, std::vector<char>& value) {
    for (;;) {
        ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        ssize_t got = size == 0 ? 0 : ::fgetxattr(fd, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

bool hasname(const std::vector<char>& names, const char* wanted) {
    for (std::size_t at = 0; at < names.size(); at += std::strlen(&names[at]) + 1)
        if (std::strcmp(&names[at], wanted) == 0) return true;
    return false;
}

} // namespace

int copyattributes(int from, int to) {
    std::vector<char> names;
    if (!listnames(from, names)) return 0;
    std::vector<char> value;
    std::vector<char> present;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(&names[at]) + 1) {
        const char* name = &names[at];
        if (!readvalue(from, name, value)) return 0;
        // One the system gave the new file already (a security label) may
        // not be the user's to set, even to the same value.
        if (readvalue(to, name, present) && present == value) continue;
        if (::fsetxattr(to, name, value.data(), value.size(), 0) != 0) return 0;
    }
    if (!hasname(names, accessacl) && ::fremovexattr(to, accessacl) != 0 && errno != ENODATA &&
        errno != ENOTSUP)
        return 0;
    return 1;
}

#endif
