#include "support/tempfolders.h"
#include "support/xserver.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The window build started from a terminal: the terminal's break key (SIGINT)
// does not end it; it is still running and showing its window afterwards.
TEST(BreakKey, WindowProgramKeepsRunningAfterTheTerminalsBreak) {
    if (!testsupport::XServer::installed()) GTEST_SKIP() << "no virtual X server";
    testsupport::XServer xserver;
    ASSERT_TRUE(xserver.running());

    const std::string program = std::string(MOSARIX_BINARY_DIR) + "/mosarix";
    const std::string workdir = testsupport::maketempfolder("breakkey");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("DISPLAY", xserver.display().c_str(), 1);
        if (chdir(workdir.c_str()) != 0) _exit(126);
        execl(program.c_str(), program.c_str(), "/k", static_cast<char*>(nullptr));
        _exit(127);
    }

    // Wait for its window, pass the title box with a key, then break twice.
    const std::string window = "xdotool search --sync --onlyvisible --name MOSARIX";
    xserver.run("for i in 1 2 3 4 5 6 7 8 9 10; do " + window + " && break; sleep 0.3; done");
    xserver.run(window + " windowfocus --sync %1 key space");
    std::this_thread::sleep_for(300ms);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "ended before the break";
    kill(child, SIGINT);
    std::this_thread::sleep_for(200ms);
    kill(child, SIGINT);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "ended by the break";

    kill(child, SIGKILL);
    waitpid(child, &status, 0);
}

} // namespace
