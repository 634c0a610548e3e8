// Running the whole program as a user would: from start-up, driven by a
// script of input on the headless host, and looking at what the user ends up
// with (the screen, the message line, the exit status, the files).
//
//   auto run = testsupport::runscenario("key x\nclick right 130 10\n");
//   EXPECT_EQ(run.pixel(130, 10), 15);
//   EXPECT_EQ(run.message, "tile type 1");
//
// A script that runs out before Quit ends the run with the program still on
// the screen (scriptended is set); that is the usual way to look at pixels.
#pragma once

#include "platform/host/headlesshost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct ScenarioOptions {
    std::vector<std::string> args = {}; // the command line after the program's name
    headless::runoptions host = {};
    std::string workdir = {}; // where the program runs; empty: a new empty directory
};

struct Scenario {
    int status = -1; // the exit status; host::SCRIPT_ENDED_STATUS when the script ran out
    bool scriptended = false;
    std::string message;              // the message line's text as shown (at most 38 characters)
    std::string workdir;              // where the program ran
    std::vector<std::uint8_t> screen; // the shown page at the end, 320 x 200 colour indices
    std::string out;                  // standard output and error (runscriptbinary only)
    std::string err;
    long long clock = 0; // the headless host's virtual time at the end, in ms (runscenario only)

    std::uint8_t pixel(int x, int y) const { return screen[static_cast<std::size_t>(y) * 320 + x]; }
    // Every pixel of the rectangle (corners included) has the colour.
    bool filled(int x1, int y1, int x2, int y2, int colour) const;
    // How many pixels of the rectangle (corners included) have the colour.
    int count(int x1, int y1, int x2, int y2, int colour) const;
};

// A new empty directory in the temporary directory, removed when the
// test's process ends.
std::string makeworkdir();

// The program in this process on the headless host. Each test runs in a
// process of its own, so this is called once per test.
Scenario runscenario(const std::string& script, const ScenarioOptions& options = {});

// The mosarix-script binary with the script; gives the status and the output
// but no pixels.
Scenario runscriptbinary(const std::string& script, const ScenarioOptions& options = {});

} // namespace testsupport
