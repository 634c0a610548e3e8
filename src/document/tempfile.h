// New file contents written beside the file they are for, under a name that
// shows what they are, and renamed over it once complete.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

// The folder that holds path ("." for a bare name).
std::filesystem::path folderof(const std::filesystem::path& path);

// The user's home folder ($HOME, else the password entry's); empty when
// neither names one.
std::filesystem::path homefolder();

// Creates ".<target's name><tag>XXXXXX" in the target's folder with the mode,
// the target's name cut short where the whole would be longer than the
// folder takes; its descriptor and name, or -1 when the folder does not take it.
int maketemporary(const std::filesystem::path& target, const char* tag, mode_t mode,
                  std::string& made);

// Permissions of a newly created file: 0666 less the umask.
mode_t newfilemode();

// Flushes, syncs and closes the stream, then renames the temporary file onto
// target and syncs the folder. 1 when the new file is in place; otherwise the
// temporary file is removed and target is as it was. Either way the name is cleared.
int renameintoplace(std::FILE* stream, std::string& temporary, const std::string& target);

// The same for a target that must not exist: the temporary file takes the
// name only while nothing has it (EEXIST otherwise), never replacing a file
// another program created meanwhile.
int renameasnew(std::FILE* stream, std::string& temporary, const std::string& target);

// While one lives, the folder syncs that follow renames wait, and are made
// when the outermost one ends, once for each folder: for a command that puts
// several files in place before it reports.
class foldersyncs {
  public:
    foldersyncs();
    ~foldersyncs();
    foldersyncs(const foldersyncs&) = delete;
    foldersyncs& operator=(const foldersyncs&) = delete;

  private:
    bool outermost = false;
};

// Syncs the folder at once, whether or not a foldersyncs lives: for a file
// that must be on disk before what follows.
void syncfoldernow(const std::filesystem::path& folder);

// Closes the stream (if any) and removes the temporary file (if any).
void discardtemporary(std::FILE* stream, std::string& temporary);
