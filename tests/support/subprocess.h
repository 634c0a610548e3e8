// Running a built program as a user would, and collecting what it wrote.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
    int status = -1; // exit status, or -1 when it did not exit normally
    int signal = 0;  // the signal that ended it, if one did
    std::string out; // everything written to stdout
    std::string err; // everything written to stderr
};

// Runs command[0] with the arguments that follow, stdin from /dev/null.
// Each entry of environment changes its environment: "NAME=VALUE" sets a
// variable, a bare "NAME" removes it. workdir, when not empty, is its
// current directory.
ProcessResult runprocess(const std::vector<std::string>& command,
                         const std::vector<std::string>& environment = {},
                         const std::string& workdir = "");

// Starts command[0] with the arguments that follow in workdir, its output
// thrown away, and returns at once: its pid, for the caller to signal and
// wait for.
pid_t startquietly(const std::vector<std::string>& command, const std::string& workdir);

// A new file in the temporary directory holding text, removed when the
// test's process ends; returns its path.
std::string writetempfile(const std::string& text, const std::string& suffix = ".txt");

} // namespace testsupport
