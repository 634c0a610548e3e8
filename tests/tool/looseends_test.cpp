// The tool's outputs where two runs, two names or the system stand in the
// way: two `new` at once make one file, an export's header that is its
// output is refused, and a failure names its real cause.
#include "tool/toolsupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace {

using namespace tooltest;

// Runs the tool under user and group 65534. Changing user needs privilege, so the test itself has
// to run as root, and --clear-groups drops the supplementary groups that could otherwise still
// grant access.
ProcessResult asnobody(const std::vector<std::string>& args, const std::string& workdir) {
    std::vector<std::string> command{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                     "--clear-groups", toolbinary()};
    command.insert(command.end(), args.begin(), args.end());
    return testsupport::runprocess(command, {}, workdir);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

// Starts two runs on the same new name, one in a thread and one here, 40 times over, since a
// single pair may not overlap. Whichever run wins, exactly one may succeed.
TEST(ToolNew, TwoRunsAtOnceMakeOneFileAndTheOtherIsRefused) {
    constexpr int PAIRS = 40;
    const std::string dir = testfolder().string();
    for (int pair = 0; pair < PAIRS; ++pair) {
        std::string name = "x";
        name += std::to_string(pair);
        name += ".dat";
        ProcessResult first;
        ProcessResult second;
        std::thread other([&] { second = tool({"new", name, "--map", "30x30"}, dir); });
        first = tool({"new", name, "--map", "40x40"}, dir);
        // second is written by the thread through a reference, so it may be read only after the
        // join.
        other.join();
        SCOPED_TRACE(name);
        EXPECT_EQ((first.status == 0) + (second.status == 0), 1)
            << first.err << " / " << second.err;
        const ProcessResult& refused = first.status == 0 ? second : first;
        EXPECT_TRUE(contains(refused.err, "already exists; --force replaces it")) << refused.err;
        const auto made = readtext(dir + "/" + name).size();
        // The maps differ in size so that the length tells whose file it is: with one byte a cell,
        // 1076 + 1600 = 2676 for the 40x40 run and 1076 + 900 = 1976 for the 30x30 one.
        EXPECT_EQ(made, first.status == 0 ? 1296 - 220 + 1600u : 1296 - 220 + 900u)
            << "the file is the one the run that succeeded wrote";
    }
}

// Comparing the two names as text would catch only the first case. The others reach o.c through a
// folder or a symbolic link, and in the third the link dangles, so writing the header through it
// would create o.c.
TEST(ToolExport, AHeaderThatIsTheOutputIsRefusedWithNothingWritten) {
    const struct {
        const char* what;
        const char* header;
        const char* link; // a symbolic link of this name to o.c, made first
        bool outputthere;
    } cases[] = {
        {"the same name", "o.c", nullptr, false},
        {"the same file spelt otherwise", "./sub/../o.c", nullptr, false},
        {"a link to the output not there yet", "h.h", "h.h", false},
        {"a link to the output", "h.h", "h.h", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = testfolder().string();
        ::mkdir((dir + "/sub").c_str(), 0755);
        ASSERT_EQ(tool({"new", "t.dat"}, dir).status, 0);
        if (c.outputthere) std::ofstream(dir + "/o.c") << "old";
        if (c.link != nullptr) ASSERT_EQ(::symlink("o.c", (dir + "/" + c.link).c_str()), 0);
        const auto run = tool({"export", "t.dat", "o.c", "--linkable", "--header", c.header}, dir);
        // Status 1, where bad option values give 2: the arguments are well formed and the clash
        // lies in the files they lead to.
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(contains(run.err, "is the output file as well; nothing was written"))
            << run.err;
        EXPECT_EQ(readtext(dir + "/o.c"), c.outputthere ? "old" : "");
    }
}

TEST(ToolOutputs, AFailedWriteNamesItsRealCause) {
    const std::string dir = testfolder().string();
    ::chmod(dir.c_str(), 0755);
    ASSERT_EQ(tool({"new", "t.dat", "--map", "100x200"}, dir).status, 0);
    ::chmod((dir + "/t.dat").c_str(), 0644);
    ::mkdir((dir + "/closed").c_str(), 0755);
    // The user can enter closed but not write there. render, export and palette read t.dat first,
    // so it is made readable to all; otherwise the same "Permission denied" could come from the
    // input.
    const std::vector<std::vector<std::string>> outputs = {
        {"new", "closed/n.dat"},
        {"new", "closed/n.dat", "--force"},
        {"render", "t.dat", "closed/o.png"},
        {"export", "t.dat", "closed/o.c"},
        {"palette", "t.dat", "closed/p.gpl"},
    };
    for (const auto& args : outputs) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const auto run = asnobody(args, dir);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(contains(run.err, "Permission denied")) << run.err;
    }
    // Past a file-size limit: the write fails with its reason, the old file stays.
    const std::string before = readtext(dir + "/t.dat");
    // The 200x200 map has 40000 cells, far past the 4096 bytes allowed. A write over the limit
    // also raises SIGXFSZ, which by default ends the process, so an exit status of 1 with a
    // message shows that the tool outlives the signal.
    const auto limited = testsupport::runprocess({"/usr/bin/prlimit", "--fsize=4096", toolbinary(),
                                                  "new", "t.dat", "--map", "200x200", "--force"},
                                                 {}, dir);
    EXPECT_EQ(limited.status, 1);
    EXPECT_TRUE(contains(limited.err, "error saving map (File too large); the file is as it was"))
        << limited.err;
    EXPECT_EQ(readtext(dir + "/t.dat"), before);
}
