// A signal that would end the program, sent while a file is being replaced:
// whenever it comes, the file is whole afterwards (old or new contents, under
// every name it has) and no temporary file is left. The write is paced by the
// test, so that the signal lands at a chosen point inside it.
#include "document/safereplace.h"
#include "support/documentfiles.h"
#include "support/subprocess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int CHUNKS = 48;
constexpr std::size_t CHUNKBYTES = 4096;
constexpr int OFFSETS = 6; // random points of the write per case

enum class disposition {
    ending,   // the signal's own action: the program ends (the tool)
    recorded, // a handler records it for the next safe point (the editor)
};

enum class ending {
    written, // the writer finishes
    failing, // the writer fails after its last chunk: the old file is put back
};

struct signalcase {
    const char* name;
    int signal;
    disposition how;
    bool linked; // a second name: written in place
    ending end;
};

void PrintTo(const signalcase& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const signalcase cases[] = {
    {"TermInPlace",             SIGTERM, disposition::ending,   true,  ending::written},
    {"TermInPlaceFailing",      SIGTERM, disposition::ending,   true,  ending::failing},
    {"HangUpInPlace",           SIGHUP,  disposition::ending,   true,  ending::written},
    {"User1InPlace",            SIGUSR1, disposition::ending,   true,  ending::written},
    {"AlarmInPlaceFailing",     SIGALRM, disposition::ending,   true,  ending::failing},
    {"TermRecordedInPlace",     SIGTERM, disposition::recorded, true,  ending::failing},
    {"TermTemporary",           SIGTERM, disposition::ending,   false, ending::written},
    {"QuitTemporaryFailing",    SIGQUIT, disposition::ending,   false, ending::failing},
    {"IntTemporary",            SIGINT,  disposition::ending,   false, ending::written},
};
// clang-format on

bytes pattern(unsigned char seed) {
    bytes content(CHUNKS * CHUNKBYTES);
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<unsigned char>(seed + i / CHUNKBYTES + i % 251);
    return content;
}

volatile sig_atomic_t seen = 0;
void record(int signal) {
    seen = signal;
}

// In the child: replaces name with fresh, chunk by chunk, telling the parent
// after each chunk and waiting for its go-ahead byte.
[[noreturn]] void pacedreplace(const signalcase& c, const std::string& name, const bytes& fresh,
                               int progress, int go) {
    if (c.how == disposition::recorded) {
        struct sigaction action = {};
        action.sa_handler = record;
        action.sa_flags = SA_RESTART;
        sigaction(c.signal, &action, nullptr);
    } else {
        ::signal(c.signal, SIG_DFL);
    }
    auto write = [&](std::FILE* stream) {
        for (int k = 0; k < CHUNKS; ++k) {
            if (std::fwrite(fresh.data() + k * CHUNKBYTES, 1, CHUNKBYTES, stream) != CHUNKBYTES ||
                std::fflush(stream) != 0)
                return 0;
            char step = 0;
            if (::write(progress, &step, 1) != 1 || ::read(go, &step, 1) != 1) return 0;
        }
        return c.end == ending::written ? 1 : 0;
    };
    const int result = replacefile(name.c_str(), write);
    ::_exit(result == REPLACE_DONE ? 0 : 3);
}

// Replaces file with fresh in a child (pacedreplace), letting it go on
// after each chunk and sending it c.signal once chunk at is written; a
// child killed outright is paced no further. Its wait status in status.
void pacedwrite(const signalcase& c, const fs::path& file, const bytes& fresh, int at,
                int& status) {
    int progress[2];
    int go[2];
    ASSERT_EQ(::pipe(progress), 0);
    ASSERT_EQ(::pipe(go), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(progress[0]);
        ::close(go[1]);
        pacedreplace(c, file.string(), fresh, progress[1], go[0]);
    }
    ::close(progress[1]);
    ::close(go[0]);
    char step = 0;
    for (int k = 0; ::read(progress[0], &step, 1) == 1; ++k) {
        if (k == at) {
            ::kill(child, c.signal);
            if (c.signal == SIGKILL) break;
        }
        if (::write(go[1], &step, 1) != 1) break;
    }
    ::close(progress[0]);
    ::close(go[1]);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

bool temporaryleft(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().front() == '.') return true;
    return false;
}

} // namespace

class SignalDuringWrite : public testing::TestWithParam<signalcase> {};

TEST_P(SignalDuringWrite, TheFileIsWholeUnderEveryNameAndNoTemporaryIsLeft) {
    const signalcase& c = GetParam();
    const bytes old = pattern(1);
    const bytes fresh = pattern(101);
    std::mt19937 random(static_cast<unsigned>(c.signal * 7 + c.linked));
    std::uniform_int_distribution<int> offset(0, CHUNKS - 1);

    for (int round = 0; round < OFFSETS; ++round) {
        const int at = offset(random);
        SCOPED_TRACE("signal after chunk " + std::to_string(at));
        const fs::path folder = testfolder();
        const fs::path file = folder / "tiles.dat";
        const fs::path second = folder / "other.dat";
        writebytes(file, old);
        if (c.linked) fs::create_hard_link(file, second);
        int status = 0;
        ASSERT_NO_FATAL_FAILURE(pacedwrite(c, file, fresh, at, status));

        const bytes now = readbytes(file);
        const bool wrote = c.end == ending::written;
        EXPECT_TRUE(samebytes(now, wrote ? fresh : old));
        if (c.linked) EXPECT_TRUE(samebytes(readbytes(second), now)) << "the second name";
        EXPECT_FALSE(temporaryleft(folder));
        if (c.how == disposition::ending) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal)
                << "the signal acts once the file is whole";
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (wrote ? 0 : 3));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringWrite, testing::ValuesIn(cases),
                         [](const auto& param) { return std::string(param.param.name); });

// SIGKILL cannot be held back: killed at any point of a write in place, the
// file may be cut, but its old contents are whole in the backup beside it,
// which the next run names and keeps.
TEST(KillDuringWrite, TheOldContentsAreWholeInTheBackup) {
    const bytes old = pattern(1);
    const bytes fresh = pattern(101);
    std::mt19937 random(9);
    // After the last chunk the file would hold the new contents already.
    std::uniform_int_distribution<int> offset(0, CHUNKS - 2);
    const signalcase kill{"KillInPlace", SIGKILL, disposition::ending, true, ending::written};
    for (int round = 0; round < OFFSETS; ++round) {
        const int at = offset(random);
        SCOPED_TRACE("killed after chunk " + std::to_string(at));
        const fs::path folder = testfolder();
        const fs::path file = folder / "tiles.dat";
        writebytes(file, old);
        fs::create_hard_link(file, folder / "other.dat");
        int status = 0;
        ASSERT_NO_FATAL_FAILURE(pacedwrite(kill, file, fresh, at, status));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const bytes now = readbytes(file);
        EXPECT_FALSE(now == old || now == fresh) << "killed in the middle of the write";
        ASSERT_TRUE(fs::exists(folder / "tiles.dat.backup"));
        EXPECT_TRUE(samebytes(readbytes(folder / "tiles.dat.backup"), old));

        const auto later = testsupport::runprocess(
            {std::string(MOSARIX_BINARY_DIR) + "/mosarix-tool", "info", "tiles.dat"}, {},
            folder.string());
        EXPECT_NE(later.err.find("tiles.dat.backup kept from an interrupted save"),
                  std::string::npos)
            << later.err;
        EXPECT_TRUE(samebytes(readbytes(folder / "tiles.dat.backup"), old)) << "kept";
    }
}
