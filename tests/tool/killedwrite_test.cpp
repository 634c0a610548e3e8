// A render written in place onto a hard-linked output, killed (SIGKILL, as
// the OOM killer or a power cut would end it) at random moments: the output
// is either whole, old or new, or its old contents are in the backup beside
// it. A later run says the backup is there and leaves it.
#include "tool/toolsupport.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

using namespace tooltest;

pid_t startrender(const std::string& dir) {
    return testsupport::startquietly({toolbinary(), "render", "t.dat", "o.png"}, dir);
}

// o.png with the old contents and a second name, so that it is written in place.
void oldoutput(const std::string& dir, const std::string& old) {
    std::filesystem::remove(dir + "/o.png");
    std::filesystem::remove(dir + "/linked.png");
    std::ofstream(dir + "/o.png", std::ios::binary) << old;
    std::filesystem::create_hard_link(dir + "/o.png", dir + "/linked.png");
}

} // namespace

TEST(KilledWrite, TheOldContentsAreInTheBackupOrTheNewFileIsWhole) {
    const std::string dir = testfolder().string();
    writebytes(dir + "/t.dat", sample(16, 256, 120, 120).build());
    std::string old;
    for (int line = 0; old.size() < (std::size_t{1} << 20); ++line)
        old += "the old contents, line " + std::to_string(line) + "\n";
    ASSERT_EQ(tool({"render", "t.dat", "fresh.png"}, dir).status, 0);
    const std::string fresh = readtext(dir + "/fresh.png");

    oldoutput(dir, old);
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(startrender(dir), &status, 0);
    const auto whole = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(readtext(dir + "/o.png"), fresh);
    ASSERT_FALSE(std::filesystem::exists(dir + "/o.png.backup")) << "removed once whole";

    constexpr int KILLS = 30;
    std::mt19937 random(30);
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(whole).count());
    int cut = 0; // kills that came while the file was neither old nor new
    bool toldofbackup = false;
    for (int kill = 0; kill < KILLS; ++kill) {
        oldoutput(dir, old);
        std::filesystem::remove(dir + "/o.png.backup");
        const pid_t child = startrender(dir);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        const std::string now = readtext(dir + "/o.png");
        EXPECT_EQ(readtext(dir + "/linked.png"), now) << "still one file";
        if (now == old || now == fresh) continue;
        ++cut;
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_TRUE(std::filesystem::exists(dir + "/o.png.backup"));
        EXPECT_TRUE(readtext(dir + "/o.png.backup") == old) << "the old contents kept whole";
        if (toldofbackup) continue;
        // The next run says so, writes the output whole and keeps the backup.
        const auto again = tool({"render", "t.dat", "o.png"}, dir);
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_NE(again.err.find("mosarix-tool: o.png.backup kept from an interrupted save"),
                  std::string::npos)
            << again.err;
        EXPECT_TRUE(readtext(dir + "/o.png") == fresh);
        EXPECT_TRUE(readtext(dir + "/o.png.backup") == old) << "never removed unasked";
        toldofbackup = true;
    }
    // How many kills came in the middle of a write depends on the machine's
    // speed; document/killedwrite_test.cpp kills writes at chosen offsets.
    RecordProperty("kills in the middle of a write", cut);
}
