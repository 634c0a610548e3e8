/*
 * Runs other programs by fork and execv, with two ways of following them. runprocess blocks until
 * the child ends and gathers its exit and output, which goes through temporary files, not pipes,
 * so a child can write at length without stalling on a full pipe while the parent waits.
 * startquietly returns at once and leaves the waiting to its caller.
 */
#include "support/subprocess.h"

#include "support/tempfolders.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

std::string readwhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int maketemp(std::string& path, const std::string& suffix) {
    return maketempfile(path, "test", suffix);
}

} // namespace

std::string writetempfile(const std::string& text, const std::string& suffix) {
    std::string path;
    const int fd = maketemp(path, suffix);
    if (fd < 0) return "";
    const ssize_t written = write(fd, text.data(), text.size());
    close(fd);
    // A short or failed write gives "" as a failed creation does, so callers test one value.
    return written == static_cast<ssize_t>(text.size()) ? path : "";
}

pid_t startquietly(const std::vector<std::string>& command, const std::string& workdir) {
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    // execv finds the end of the arguments by this null pointer. The others point into command's
    // strings, which the forked child has its own copy of.
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // _exit, unlike exit, runs no destructors or stdio flushes inherited from the parent.
        if (chdir(workdir.c_str()) != 0) _exit(127);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

ProcessResult runprocess(const std::vector<std::string>& command,
                         const std::vector<std::string>& environment, const std::string& workdir) {
    ProcessResult result;
    std::string outpath, errpath;
    const int outfd = maketemp(outpath, ".out");
    const int errfd = maketemp(errpath, ".err");
    if (outfd < 0 || errfd < 0 || command.empty()) return result;

    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int nullfd = open("/dev/null", O_RDONLY);
        dup2(nullfd, 0);
        dup2(outfd, 1);
        dup2(errfd, 2);
        for (const std::string& change : environment) {
            // Split at the first equals sign: "A=b=c" sets A to "b=c", and "A=" sets it to the
            // empty string.
            const std::size_t equals = change.find('=');
            if (equals == std::string::npos)
                unsetenv(change.c_str());
            else
                setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
        }
        // Done before execv, which searches no PATH, so a relative command[0] is looked up from
        // workdir.
        if (!workdir.empty() && chdir(workdir.c_str()) != 0) _exit(127);
        std::vector<char*> argv;
        for (const std::string& arg : command)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(outfd);
    close(errfd);

    // A child killed by signal 9 gives signal 9 and status -1; if fork fails, both keep their
    // defaults.
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status))
            result.status = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            result.signal = WTERMSIG(status);
    }
    result.out = readwhole(outpath);
    result.err = readwhole(errpath);
    std::remove(outpath.c_str());
    std::remove(errpath.c_str());
    return result;
}

} // namespace testsupport
