// A virtual X server for window tests, and the programs that drive it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The program's full path from PATH, or "" when it is not installed.
std::string findprogram(const std::string& name);

// Xvfb on a display number of its own choosing, started with -noreset, its
// one screen of the given size (WIDTHxHEIGHTxDEPTH); stopped on destruction.
class XServer {
  public:
    static bool installed();
    explicit XServer(const std::string& screensize = "1280x1024x24");
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return pid > 0; }
    // Ends the server at once, as a display server that goes away.
    void shutdown();
    const std::string& display() const { return name; }

    // Runs a command line with DISPLAY set to this server; its standard output.
    std::string run(const std::string& commandline, int* status = nullptr) const;
    // The whole screen, as 0x00RRGGBB values, width x height.
    bool screenshot(std::vector<std::uint32_t>& pixels, int& width, int& height) const;

  private:
    pid_t pid = -1;
    std::string name;
};

// A program started in the background with DISPLAY set, its output kept.
class Background {
  public:
    Background(const std::vector<std::string>& command, const std::string& display,
               const std::string& workdir);
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    // Waits up to the given time for the exit; true with the status when it ended.
    bool waitexit(int milliseconds, int& status);
    bool alive();
    // Sends the program a signal, as kill does.
    bool sendsignal(int signal);
    std::string out() const;
    std::string err() const;

  private:
    pid_t pid = -1;
    bool ended = false;
    std::string outpath, errpath;
};

} // namespace testsupport
