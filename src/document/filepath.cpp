/*
 * Takes paths apart, checks them and completes them. workin changes the working folder of the
 * whole process, and wholepath puts that folder before relative names.
 */
#include "document/filepath.h"

#include "base/utf8.h"
#include "document/filename.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

filepath splitpath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    // "art/tiles.dat" gives "art" and "tiles.dat"; "/tiles.dat" gives "/", since an empty folder
    // would mean that none was named.
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool isfolder(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool namefits(const std::string& name) {
    return lettercount(name) <= static_cast<std::size_t>(FILENAMEMAX) &&
           name.size() <= static_cast<std::size_t>(FILENAMEBYTES);
}

int workin(const std::string& folder) {
    return folder.empty() || ::chdir(folder.c_str()) == 0 ? 1 : 0;
}

std::string wholepath(const char* name) {
    char here[PATH_MAX];
    if (name[0] == '/' || ::getcwd(here, sizeof here) == nullptr) return name;
    return std::string(here) + "/" + name;
}
