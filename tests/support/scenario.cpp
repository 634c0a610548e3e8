/*
 * Runs a whole program session from a script, in one of two ways. runscenario calls the program's
 * main inside the test process on a headless host, then copies the message, clock and screen out
 * of the live state. runscriptbinary starts the separate script program and gets only its status
 * and output, so message and screen stay unset there.
 */
#include "support/scenario.h"

#include "shell/entry.h"
#include "support/headless.h"
#include "support/subprocess.h"
#include "support/tempfolders.h"
#include "ui/message.h"
#include "ui/state.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace testsupport {

// Both corners are included: rows 104 to 166 of one column count up to 63 pixels.
int Scenario::count(int x1, int y1, int x2, int y2, int colour) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += pixel(x, y) == colour;
    return n;
}

bool Scenario::filled(int x1, int y1, int x2, int y2, int colour) const {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (pixel(x, y) != colour) return false;
    return true;
}

std::string makeworkdir() {
    return maketempfolder("scenario");
}

Scenario runscenario(const std::string& script, const ScenarioOptions& options) {
    Scenario result;
    result.workdir = options.workdir.empty() ? makeworkdir() : options.workdir;
    // The change of folder lasts after the run, so relative paths in the test resolve there too.
    // An empty workdir reports that it failed.
    if (chdir(result.workdir.c_str()) != 0) result.workdir.clear();

    std::vector<std::string> args{"mosarix"};
    args.insert(args.end(), options.args.begin(), options.args.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change or go away while the program
    // runs.
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    HeadlessRun run(script, options.host);
    result.scriptended = untilscriptends([&] {
        result.status =
            mosarixmain(static_cast<int>(args.size()), argv.data(), entryoptions{false});
    });
    // When the script runs out, mosarixmain never returns and status was not assigned, so it is
    // set here.
    if (result.scriptended) result.status = host::SCRIPT_ENDED_STATUS;
    result.clock = run.host().clock();

    if (ui.messagetext) result.message = std::string(ui.messagetext).substr(0, MESSAGE_MAXCHARS);
    result.screen.resize(320 * 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            result.screen[static_cast<std::size_t>(y) * 320 + x] = shownpixel(x, y);
    return result;
}

Scenario runscriptbinary(const std::string& script, const ScenarioOptions& options) {
    Scenario result;
    result.workdir = options.workdir.empty() ? makeworkdir() : options.workdir;
    const std::string path = result.workdir + "/input.script";
    std::ofstream(path) << script;

    std::vector<std::string> command{std::string(MOSARIX_BINARY_DIR) + "/mosarix-script", path};
    command.insert(command.end(), options.args.begin(), options.args.end());
    const ProcessResult process = runprocess(command, {}, result.workdir);
    result.status = process.status;
    // The child process can report a script that ran out only through its exit status.
    result.scriptended = process.status == host::SCRIPT_ENDED_STATUS;
    result.out = process.out;
    result.err = process.err;
    return result;
}

} // namespace testsupport
