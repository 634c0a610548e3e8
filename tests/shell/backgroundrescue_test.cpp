// The rescue copy written in the background a few seconds after an edit: a
// SIGKILL then (nothing the program can catch) loses nothing, a save
// removes the copy, and the next start on the file names a newer copy.
#include "support/gate.h"
#include "support/scenario.h"
#include "support/screenpoints.h"
#include "support/subprocess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int WHITE = 15;
// Tile 1's pixel (3, 2) in a data file: the header, the tiles head, tile 0.
constexpr std::size_t DOTBYTE = 16 + 15 + 256 + 2 * 16 + 3;

// A file that is missing gives an empty string, so the size has to be checked before a byte is
// picked out of a copy that may not exist.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// A data file of two blank tiles.
void blankfile(const std::string& path) {
    // 16 header bytes, a 15-byte tiles head and 2 * 256 zero bytes make 543. Two tiles are the
    // fewest that include tile 1, where the dot goes.
    std::ofstream(path, std::ios::binary) << std::string("MOSARIX\x01\x01", 9) + '\0' + "TXX***" +
                                                 "TILES16 16 2  *" + std::string(2 * 256, '\0');
}

// mosarix-script on dir/t.dat with the script; its pid.
pid_t startscript(const std::string& dir, const std::string& script) {
    // The stream closes with the statement, so the script is on disk before the program starts.
    // Both file names are relative because the program runs in dir. The caller has to wait for the
    // pid returned.
    std::ofstream(dir + "/steps.txt") << script;
    return testsupport::startquietly(
        {std::string(MOSARIX_BINARY_DIR) + "/mosarix-script", "steps.txt", "t.dat"}, dir);
}

} // namespace

TEST(BackgroundRescue, AKillAFewSecondsAfterAnEditLosesNothing) {
    const std::string dir = testsupport::makeworkdir();
    blankfile(dir + "/t.dat");
    // The gate is built before the program starts, so its action takes the pid by reference. It
    // must be stored before the action runs, as kill with pid 0 signals the caller's own process
    // group; the 4000 ms rest in the script lies between the two.
    std::atomic<pid_t> program{0};
    std::string copied;
    {
        testsupport::gate killer(dir, [&] {
            // Read before the kill, so that the copy can be compared with what is on disk
            // afterwards.
            copied = contents(dir + "/t.dat.rescue");
            ::kill(program, SIGKILL);
        });
        program = startscript(dir, points::dismiss + points::dot(3, 2) + "rest 4000\nwait 1\n" +
                                       killer.steps() + "wait 1\n");
        int status = 0;
        ::waitpid(program, &status, 0);
        EXPECT_TRUE(killer.passed());
        // Death by SIGKILL shows that the program had no chance to write or remove the copy on its
        // way out.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    ASSERT_GT(copied.size(), DOTBYTE) << "a copy was there before the kill";
    // DOTBYTE is 16 + 15 + 256 + 32 + 3 = 322, and the size check above keeps the index in range.
    EXPECT_EQ(static_cast<int>(copied[DOTBYTE]), WHITE) << "the copy holds the edit";
    EXPECT_EQ(contents(dir + "/t.dat.rescue"), copied) << "and is still there after it";
    EXPECT_EQ(static_cast<int>(contents(dir + "/t.dat")[DOTBYTE]), 0) << "the file as it was";
}

TEST(BackgroundRescue, NoCopyBeforeAFewSecondsAndNoneLeftAfterASave) {
    const std::string dir = testsupport::makeworkdir();
    blankfile(dir + "/t.dat");
    // Each flag starts as the opposite of what is expected, so a gate whose action never runs
    // fails the test.
    bool soon = true;
    bool later = false;
    bool saved = true;
    testsupport::gate first(
        dir, [&] { soon = fs::exists(dir + "/t.dat.rescue"); }, "first");
    testsupport::gate second(
        dir, [&] { later = fs::exists(dir + "/t.dat.rescue"); }, "second");
    testsupport::gate third(
        dir, [&] { saved = fs::exists(dir + "/t.dat.rescue"); }, "third");
    // The gates look 1 second after the edit, 4 seconds after it (1000 + 3000 ms) and once the
    // save is done. With the document saved, the final Quit ends the program without a question.
    const pid_t program =
        startscript(dir, points::dismiss + points::dot(3, 2) + "rest 1000\nwait 1\n" +
                             first.steps() + "rest 3000\nwait 1\n" + second.steps() +
                             "key f\nkey s\nkey y\nwait 2\n" + third.steps() + "key f\nkey q\n");
    int status = 0;
    ::waitpid(program, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_FALSE(soon) << "no copy a second after the edit";
    EXPECT_TRUE(later) << "a copy four seconds after it";
    EXPECT_FALSE(saved) << "the save removed it";
    // Looked at again after the exit, since quitting must not leave a copy either.
    EXPECT_FALSE(fs::exists(dir + "/t.dat.rescue"));
}

TEST(BackgroundRescue, TheNextStartNamesACopyNewerThanTheFile) {
    testsupport::ScenarioOptions options;
    options.workdir = testsupport::makeworkdir();
    options.args = {"t.dat"};
    blankfile(options.workdir + "/t.dat");
    blankfile(options.workdir + "/t.dat.rescue");
    // Both files have just been written, so their times could be equal. Setting the data file an
    // hour before the copy's own time makes the order certain without relying on the clock.
    const auto older =
        fs::last_write_time(options.workdir + "/t.dat.rescue") - std::chrono::hours(1);
    fs::last_write_time(options.workdir + "/t.dat", older);
    const auto run = testsupport::runscenario(points::park, options);
    EXPECT_EQ(run.message, "Newer rescue copy: t.dat.rescue");
}

TEST(BackgroundRescue, ACopyAnEarlierRunLeftIsNeverReplaced) {
    const std::string dir = testsupport::makeworkdir();
    blankfile(dir + "/t.dat");
    std::ofstream(dir + "/t.dat.rescue") << "an earlier run's work";
    // The same edit and 4000 ms rest produce a copy in the first test, so the text can only
    // survive if the program respects the file already there. The longer rest gives later attempts
    // time to show as well.
    const pid_t program = startscript(dir, points::dismiss + points::dot(3, 2) +
                                               "rest 4000\nwait 1\nrest 40000\nwait 1\n");
    int status = 0;
    ::waitpid(program, &status, 0);
    EXPECT_EQ(contents(dir + "/t.dat.rescue"), "an earlier run's work");
}
