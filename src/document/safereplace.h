// Writing a file so that a failed write never destroys the file that was
// there. A new file, or one that only this user's rename would touch, gets
// its new contents in a temporary file beside it, which takes its place once
// everything was written cleanly. A file that a rename would change (more
// than one link; an owner, group, mode, ACL or extended attribute the new
// file cannot get; a folder that takes no new file) is written in place, its
// old contents kept until the write succeeded and put back when it fails.
// Symbolic links are written through, also to a file not there yet, but
// never one that another user put in a shared sticky folder (the kernel's
// rule for such folders, applied whatever the machine's setting). A file
// the user may not write, or anything but a regular file (a folder, a pipe, a
// device), is not replaced at all. An existing file is locked for the write
// (document/filelock.h), and no signal ends the program in the middle of it
// (document/signalhold.h).
// Nothing here asks the user or shows a message.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>

// Results of replacefile.
inline constexpr int REPLACE_DONE = 1;        // the new file is in place
inline constexpr int REPLACE_NOTCREATED = 0;  // no replacement could be created
inline constexpr int REPLACE_NOTWRITTEN = -1; // write returned 0
inline constexpr int REPLACE_UNFINISHED = -2; // no clean flush, or not put in place
inline constexpr int REPLACE_BUSY = -3;       // another writer kept the file locked
inline constexpr int REPLACE_EXISTS = -4;     // createfile: the name was taken

// Writes the new contents of name with write, which returns 1 when it wrote
// everything. On any result but REPLACE_DONE the old file is kept as it was.
int replacefile(const char* name, const std::function<int(std::FILE*)>& write);

// Writes a new file name with write, as replacefile does, but only where no
// file of that name exists (not even a link), also when another program
// creates one meanwhile: REPLACE_EXISTS then, and nothing is changed.
int createfile(const char* name, const std::function<int(std::FILE*)>& write);

// The file that a write to name changes: symbolic links followed, also to a
// file not there yet. 0 for a loop, an unreadable link or one the program
// may not follow.
int writtenfile(const char* name, std::filesystem::path& target);

// 1 when following name meets a link that another user put in a shared
// folder (sticky, and anyone may write it) that is neither the follower's nor
// the folder owner's: link is that link, and nothing is written through it.
int plantedlink(const char* name, std::filesystem::path& link);

// One item of a document file: its writer and the report when it fails.
struct itemwriter {
    int (*write)(std::FILE* stream);
    const char* failure;
};

// Writes head and the tiles, map and colours whose options are on, in that
// order, to a replacement of name. Null when the file is in place; otherwise
// the result is the report: "File open failed", "File in use by another
// program", the failing item's own text, or unfinished when the stream does
// not flush or the file cannot be put in place (the old file is kept in all
// these cases), or when the host could not store the written file (persist.h).
const char* replacedocument(const char* name, void (*head)(std::FILE* stream),
                            const itemwriter& tiles, const itemwriter& map,
                            const itemwriter& colours, const char* unfinished);

// The report for a failed write: the system's reason where the disk gave one
// ("No space left on device", "Disk quota exceeded", "File too large",
// "Input/output error"), otherwise failure itself.
const char* reportwithcause(const char* failure, int cause);
