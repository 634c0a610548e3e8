/*
 * Does the command-line tool's file work: it reads the data file into the global document, writes
 * outputs through replacements, and turns a failure into a report and a 0. opendocument notes the
 * device and inode of the file it read, and writeoutput and writedocumentoutput refuse a name that
 * leads to the same file; writedocumentback is for the verb that means to rewrite it. The cause of
 * a failure travels in errno, so it is cleared just before an operation and has to be used or
 * copied before another call can change it.
 */
#include "tool/documentio.h"

#include "base/geometry.h"
#include "document/backupcopy.h"
#include "document/datasections.h"
#include "document/document.h"
#include "document/filelock.h"
#include "document/filemessages.h"
#include "document/regularfile.h"
#include "document/safereplace.h"
#include "platform/adapter/bios.h"
#include "tool/invocation.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

constexpr const char* busytext = "another program is writing it; nothing was changed";

// Carries the reason out of readtiles, whose result can only say that it failed. opendocument
// clears it before reading and chooses the report by it afterwards.
int wrongtilesize = 0;

// The data file read, told apart from outputs by device and inode.
struct stat input {};
bool inputread = false;

int readtiles(std::FILE* stream, int skip) {
    int touched = 0;
    const int result = readtilessection(stream, skip, touched);
    if (result == SECTION_WRONGSIZE) {
        wrongtilesize = 1;
        return 0;
    }
    return result;
}

int readcolours(std::FILE* stream, int skip) {
    int touched = 0;
    return readcolourssection(stream, skip, touched);
}

// The tile size that reads the file: its tiles section's, when that is one
// the program has.
int filetilesize(const datafilehead& head, int eight) {
    // A square section of 8 or 16 decides by itself, even against the eight option. One of 8 x 16
    // is passed over, and eight decides as if there were no tiles section.
    if (head.tiles && head.tilewidth == head.tileheight &&
        (head.tilewidth == 8 || head.tilewidth == 16))
        return head.tilewidth;
    return eight ? 8 : 16;
}

std::string reason(int error, const char* otherwise) {
    return error != 0 ? std::strerror(error) : otherwise;
}

// What failed, with the system's reason when there is one: "error saving
// map (No space left on device)".
std::string withcause(const std::string& failure, int cause) {
    return cause != 0 ? failure + " (" + std::strerror(cause) + ")" : failure;
}

bool isinput(const std::string& name) {
    // stat follows links, so a symbolic or hard link to the input counts as the input. A name that
    // does not exist yet fails stat and cannot be it.
    struct stat output {};
    return inputread && ::stat(name.c_str(), &output) == 0 && output.st_dev == input.st_dev &&
           output.st_ino == input.st_ino;
}

// Why an output cannot be created, errno as the failed replacement left it.
std::string creationfailure(const std::string& name) {
    // Looking at the name sets errno itself.
    const int cause = errno;
    std::filesystem::path link;
    // link receives the link at fault: equal to name when the name itself is one, otherwise a link
    // on the way to it.
    if (plantedlink(name.c_str(), link)) {
        const std::string what = "another user's link in a shared folder, which is not followed";
        return link == name ? "is " + what : "leads through " + link.string() + ", " + what;
    }
    const std::string kind = notregular(name.c_str());
    if (!kind.empty()) return kind + ", not a regular file";
    return "cannot be created: " + reason(cause, "no file of that name");
}

// Says so when an earlier save of name was cut off and left its backup,
// which is never removed unasked.
void notebackup(const std::string& name) {
    std::filesystem::path target;
    // The backup is looked up by the file that would really be written, not by the name as given.
    if (!writtenfile(name.c_str(), target)) return;
    const std::string kept = keptbackup(target);
    if (!kept.empty())
        std::fprintf(stderr, "mosarix-tool: %s kept from an interrupted save\n", kept.c_str());
}

// Refuses to write an output over the data file that was read.
int outputallowed(const std::string& name) {
    // The comma drops what failed returns, so that the caller gets 0 once the report is out. The
    // same form is used throughout below.
    if (isinput(name)) return failed(name, "is the input file; nothing was written"), 0;
    return 1;
}

} // namespace

int readablefile(const std::string& name) {
    // An empty kind also covers a name with nothing there, so a missing file passes here and is
    // reported when it is opened.
    const std::string kind = notregular(name.c_str());
    if (!kind.empty()) return failed(name, kind + ", not a regular file"), 0;
    return 1;
}

bool sameoutput(const std::string& first, const std::string& second) {
    std::filesystem::path one;
    std::filesystem::path other;
    if (!writtenfile(first.c_str(), one) || !writtenfile(second.c_str(), other)) return false;
    struct stat a {};
    struct stat b {};
    // When both files exist, device and inode settle it, hard links included.
    if (::stat(one.c_str(), &a) == 0 && ::stat(other.c_str(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    std::error_code error;
    const auto whole = [&](const std::filesystem::path& path) {
        // With a file still missing, only the paths can be compared. absolute comes first because
        // a relative path of which nothing exists could stay relative; then "sub/../a.c" and "a.c"
        // come out the same.
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    };
    return whole(one) == whole(other);
}

int lockdocument(const std::string& file) {
    if (holdlock(file.c_str()) == LOCK_BUSY) return failed(file, busytext), 0;
    return 1;
}

int opendocument(const std::string& file, int eight, datafilehead& head) {
    if (!readablefile(file)) return 0;
    notebackup(file);
    const char* report = nullptr;
    // Cleared so that a value left by an earlier call is not reported as the cause.
    errno = 0;
    const int opened = readdatafilehead(file.c_str(), head, report);
    if (opened == -1) return failed(file, reason(errno, report)), 0;
    if (opened == READ_BUSY) return failed(file, busytext), 0;
    if (opened == 0) return failed(file, report), 0;

    // The order matters: the head gives the tile size, the document is allocated for that size,
    // and the sections are read into it last.
    settilegeometry(filetilesize(head, eight));
    if (!allocdocument() || !allocmap()) return failed(file, "out of memory"), 0;
    // Stays in force when the file has no colours section, so the document has usable colours
    // either way.
    std::memcpy(document.colourmap, bios::defaultpalette(), sizeof document.colourmap);
    document.tilesoption = 1;
    document.mapoption = 1;
    document.coloursoption = 1;

    wrongtilesize = 0;
    const int result = readdocument(file.c_str(), {readtiles, filemessages::errorloadingtiles},
                                    {loadmap, filemessages::errorloadingmap},
                                    {readcolours, filemessages::errorloadingcolours}, report);
    if (result == READ_BUSY) return failed(file, busytext), 0;
    if (result != 1)
        return failed(file, wrongtilesize ? filemessages::incorrecttilesize : report), 0;
    // Noted only after a complete read; from here on isinput can recognise the file under its
    // other names too.
    inputread = ::stat(file.c_str(), &input) == 0;
    return 1;
}

int writeoutput(const std::string& name, const std::function<int(std::FILE*)>& write) {
    if (!outputallowed(name)) return 0;
    notebackup(name);
    // Cleared after notebackup, whose own file lookups may set errno.
    errno = 0;
    const int result = replacefile(name.c_str(), write);
    if (result == REPLACE_DONE) return 1;
    if (result == REPLACE_NOTCREATED) return failed(name, creationfailure(name)), 0;
    if (result == REPLACE_BUSY) return failed(name, busytext), 0;
    return failed(name, withcause("writing failed", errno) + "; the file is as it was"), 0;
}

int writenewoutput(const std::string& name, const std::function<int(std::FILE*)>& write) {
    // Needs no check against the input, because createfile turns down a name that already exists.
    errno = 0;
    const int result = createfile(name.c_str(), write);
    if (result == REPLACE_DONE) return 1;
    if (result == REPLACE_EXISTS) return failed(name, "already exists; --force replaces it"), 0;
    if (result == REPLACE_NOTCREATED) return failed(name, creationfailure(name)), 0;
    return failed(name, withcause("writing failed", errno) + "; nothing was written"), 0;
}

int writedocumentback(const std::string& name, const std::function<const char*()>& write) {
    // For the input itself opendocument has already looked for a kept backup, and the note would
    // come twice.
    if (!isinput(name)) notebackup(name);
    errno = 0;
    const char* failure = write();
    if (failure == nullptr) return 1;
    const int cause = errno;
    // The writers fail with a text rather than a code, so the kind of failure is found by
    // comparing it with the known messages. Anything else is reported as it stands, with the saved
    // cause.
    if (std::strcmp(failure, filemessages::fileopenfailed) == 0)
        return failed(name, creationfailure(name)), 0;
    if (std::strcmp(failure, filemessages::fileinuse) == 0) return failed(name, busytext), 0;
    return failed(name, withcause(failure, cause) + "; the file is as it was"), 0;
}

int writedocumentoutput(const std::string& name, const std::function<const char*()>& write) {
    return outputallowed(name) && writedocumentback(name, write);
}
