/*
 * Starts a private Xvfb and the programs that are tested against it, and collects what they print
 * or draw. The XServer constructor sets pid and name only when the server has reported a display
 * number and is still running, so running() has to be checked before display(), run() or
 * screenshot() mean anything. Background sends its program's output to two temporary files, which
 * out() and err() read back and the destructor removes. Both classes end their child through
 * stop().
 */
#include "support/xserver.h"

#include "support/pngfile.h"
#include "support/tempfolders.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace testsupport {

// The directories are tried in PATH order, so the first executable match wins, as in a shell. With
// PATH unset, /usr/bin is searched and then /bin.
std::string findprogram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string candidate = dir + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

namespace {

void sleepms(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string readwhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the path is kept. spawn() opens the file again by name without O_CREAT, so it has to exist
// already by then.
std::string tempname(const char* suffix) {
    std::string path;
    const int fd = maketempfile(path, "window", suffix);
    if (fd >= 0) close(fd);
    return path;
}

// Starts a program with stdin from /dev/null and its output in the given files.
pid_t spawn(const std::vector<std::string>& command, const std::string& display,
            const std::string& workdir, const std::string& outpath, const std::string& errpath) {
    // Empties the stdio buffers first, so that the child does not start with a copy of pending
    // output.
    std::fflush(nullptr);
    const pid_t child = fork();
    // The parent leaves here with the child's pid, or with -1 when fork failed; everything below
    // runs in the child.
    if (child != 0) return child;
    // In a group of its own the child is not hit by signals meant for the test's group, such as
    // Ctrl-C.
    setpgid(0, 0);
    const int nullfd = open("/dev/null", O_RDWR);
    // The output files are opened before the chdir below, so a relative path still counts from the
    // parent's directory.
    const int outfd = outpath.empty() ? nullfd : open(outpath.c_str(), O_WRONLY | O_TRUNC);
    const int errfd = errpath.empty() ? nullfd : open(errpath.c_str(), O_WRONLY | O_TRUNC);
    dup2(nullfd, 0);
    dup2(outfd, 1);
    dup2(errfd, 2);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    // Sanitizer builds: what system libraries keep until exit is not ours.
    const std::string lsan = std::getenv("LSAN_OPTIONS") ? std::getenv("LSAN_OPTIONS") : "";
    // Options already set are kept: "a=1" becomes "a=1:suppressions=...", and a suppressions file
    // chosen by the caller stays in force.
    if (lsan.find("suppressions=") == std::string::npos) {
        const std::string suppressions =
            std::string("suppressions=") + MOSARIX_SOURCE_DIR + "/tests/support/windowleaks.supp";
        setenv("LSAN_OPTIONS", (lsan.empty() ? suppressions : lsan + ":" + suppressions).c_str(),
               1);
    }
    if (!workdir.empty() && chdir(workdir.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // execv does not search PATH, so the command's first word must be a path. After a failure,
    // _exit leaves without running the exit handlers copied from the parent.
    execv(argv[0], argv.data());
    _exit(127);
}

// Asks with SIGTERM, polls 100 times at 20 ms, about two seconds, and then uses SIGKILL and waits.
// The first check matters because kill with -1 would signal every process the user may signal.
void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        sleepms(20);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

bool XServer::installed() {
    return !findprogram("Xvfb").empty();
}

// Xvfb picks a free display number itself and writes it to a pipe, so
// servers started side by side by parallel tests never share a number.
XServer::XServer(const std::string& screensize) {
    const std::string xvfb = findprogram("Xvfb");
    if (xvfb.empty()) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        close(fds[0]);
        const int nullfd = open("/dev/null", O_RDWR);
        dup2(nullfd, 0);
        dup2(nullfd, 1);
        dup2(nullfd, 2);
        const std::string fd = std::to_string(fds[1]);
        execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp",
              "-screen", "0", screensize.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its own write end, or the read below would never see end of file when
    // the server dies without writing a number.
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return;
    }
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    // waitpid gives 0 only while the child still runs, so a number from a server that has already
    // ended does not count.
    if (number.empty() || waitpid(child, nullptr, WNOHANG) != 0) {
        stop(child);
        return;
    }
    pid = child;
    name = ":" + number;
}

XServer::~XServer() {
    stop(pid);
}

// With pid back at -1, running() turns false and the destructor's stop() does nothing.
void XServer::shutdown() {
    stop(pid);
    pid = -1;
}

std::string XServer::run(const std::string& commandline, int* status) const {
    const std::string full = "DISPLAY=" + name + " " + commandline + " 2>/dev/null";
    std::FILE* pipe = popen(full.c_str(), "r");
    std::string out;
    if (!pipe) {
        if (status) *status = -1;
        return out;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int code = pclose(pipe);
    if (status) *status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    return out;
}

// The three results are written only on success. The bytes 0x12, 0x34, 0x56 become 0x123456.
bool XServer::screenshot(std::vector<std::uint32_t>& pixels, int& width, int& height) const {
    const std::string path = tempname(".png");
    int status = -1;
    run("import -window root PNG24:" + path, &status);
    RgbImage image;
    const bool ok = status == 0 && readpng(path, image);
    if (ok) {
        const std::vector<unsigned char>& rgb = image.rgb;
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = (static_cast<std::uint32_t>(rgb[3 * i]) << 16) |
                        (static_cast<std::uint32_t>(rgb[3 * i + 1]) << 8) | rgb[3 * i + 2];
        }
    }
    std::remove(path.c_str());
    return ok;
}

Background::Background(const std::vector<std::string>& command, const std::string& display,
                       const std::string& workdir)
    : outpath(tempname(".out")), errpath(tempname(".err")) {
    pid = spawn(command, display, workdir, outpath, errpath);
}

Background::~Background() {
    if (!ended) stop(pid);
    std::remove(outpath.c_str());
    std::remove(errpath.c_str());
}

// Polls every 10 ms and checks at least once, even for a time of 0: with 25 it looks at 0, 10, 20
// and 30 ms before giving up. Once the exit has been reported, later calls return false and leave
// status alone.
bool Background::waitexit(int milliseconds, int& status) {
    for (int waited = 0; !ended; waited += 10) {
        int code = 0;
        if (waitpid(pid, &code, WNOHANG) == pid) {
            ended = true;
            status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
            return true;
        }
        if (waited >= milliseconds) return false;
        sleepms(10);
    }
    return false;
}

// After the exit was collected the system may give the number to another process, so nothing is
// sent once ended is set.
bool Background::sendsignal(int signal) {
    return !ended && pid > 0 && kill(pid, signal) == 0;
}

bool Background::alive() {
    return !ended && waitpid(pid, nullptr, WNOHANG) == 0;
}

std::string Background::out() const {
    return readwhole(outpath);
}
std::string Background::err() const {
    return readwhole(errpath);
}

} // namespace testsupport
