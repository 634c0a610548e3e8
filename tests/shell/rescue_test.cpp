// A signal that ends the session: recorded by the handler, acted on at the
// next poll; a modified document is rescued first.
#include "document/datafile.h"
#include "document/document.h"
#include "input/input.h"
#include "shell/commandline.h"
#include "shell/handlers.h"
#include "shell/rescue.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct stopcase {
    const char* name;
    int signal;
    int status;
};

void PrintTo(const stopcase& c, std::ostream* out) {
    *out << c.name;
}

// The data file's name in a fresh folder, a stop signal sent, and one poll.
[[noreturn]] void stopatthenextpoll(int signal) {
    testsupport::HeadlessRun user("wait 5\n");
    installstophandlers();
    installrescue();
    std::raise(signal);
    pollinput();
    std::fputs("the poll returned\n", stderr);
    std::exit(0);
}

// The data file "t.dat" in a fresh folder, the current one.
fs::path namefile() {
    fs::path folder = testfolder();
    fs::current_path(folder);
    std::snprintf(document.filename, sizeof document.filename, "t.dat");
    return folder / "t.dat";
}

} // namespace

class StopSignal : public testing::TestWithParam<stopcase> {};

TEST_P(StopSignal, AModifiedDocumentIsRescuedAndTheStatusIs128PlusTheSignal) {
    startdocument(16);
    filltile(1, 7);
    const auto tiles = tilescopy();
    document.modified = 1;
    auto file = namefile();
    EXPECT_EXIT(stopatthenextpoll(GetParam().signal), testing::ExitedWithCode(GetParam().status),
                "MOSARIX: the unsaved changes were written to t\\.dat\\.rescue\n");
    filltile(1, 0);
    ASSERT_EQ(loadfile((file.string() + ".rescue").c_str()), 1);
    EXPECT_TRUE(sametiles(tilescopy(), tiles));
    EXPECT_FALSE(fs::exists(file));
}

// A document without a name (its name refused at start-up) is rescued
// under the default name, where the user sees it.
TEST(StopSignalUnnamed, IsRescuedUnderTheDefaultName) {
    startdocument(16);
    filltile(1, 7);
    document.modified = 1;
    const fs::path folder = namefile().parent_path();
    document.filename[0] = '\0';
    EXPECT_EXIT(stopatthenextpoll(SIGTERM), testing::ExitedWithCode(143),
                "MOSARIX: the unsaved changes were written to tiles\\.dat\\.rescue\n");
    EXPECT_TRUE(fs::exists(folder / "tiles.dat.rescue"));
    EXPECT_FALSE(fs::exists(folder / ".rescue"));
}

TEST_P(StopSignal, WithoutChangesTheProgramJustEnds) {
    startdocument(16);
    auto file = namefile();
    EXPECT_EXIT(stopatthenextpoll(GetParam().signal), testing::ExitedWithCode(GetParam().status),
                "^$");
    EXPECT_TRUE(fs::is_empty(file.parent_path()));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         testing::Values(stopcase{"Terminate", SIGTERM, 143},
                                         stopcase{"HangUp", SIGHUP, 129},
                                         stopcase{"Quit", SIGQUIT, 131},
                                         stopcase{"User1", SIGUSR1, 128 + SIGUSR1},
                                         stopcase{"User2", SIGUSR2, 128 + SIGUSR2},
                                         stopcase{"Alarm", SIGALRM, 128 + SIGALRM},
                                         stopcase{"VirtualAlarm", SIGVTALRM, 128 + SIGVTALRM},
                                         stopcase{"Profiling", SIGPROF, 128 + SIGPROF},
                                         stopcase{"CpuLimit", SIGXCPU, 128 + SIGXCPU},
                                         stopcase{"FileSizeFromOutside", SIGXFSZ, 128 + SIGXFSZ},
                                         stopcase{"Power", SIGPWR, 128 + SIGPWR},
                                         stopcase{"StackFault", SIGSTKFLT, 128 + SIGSTKFLT},
                                         stopcase{"InputOutput", SIGIO, 128 + SIGIO},
                                         stopcase{"RealTime", SIGRTMIN, 128 + SIGRTMIN}),
                         [](const auto& param) { return std::string(param.param.name); });

// A write past the file-size limit fails that write; the program goes on.
TEST(StopSignal, TheProgramsOwnWritePastTheFileSizeLimitDoesNotStopIt) {
    startdocument(16);
    document.modified = 1;
    auto file = namefile();
    auto overrun = [&] {
        testsupport::HeadlessRun user("wait 5\n");
        installcriticalhandler();
        installstophandlers();
        installrescue();
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::FILE* out = std::fopen(file.c_str(), "wb");
        const std::string text(64, 'x');
        const bool failed =
            std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0;
        std::fclose(out);
        pollinput();
        // The error output is under the limit too: a short word.
        std::fputs(failed ? "went on" : "wrote", stderr);
        std::exit(0);
    };
    EXPECT_EXIT(overrun(), testing::ExitedWithCode(0), "^went on$");
    EXPECT_FALSE(fs::exists(file.string() + ".rescue"));
}
