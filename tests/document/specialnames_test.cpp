// A pipe or a device named for Load or Import: refused at once with the
// usual message, never waited on. Save and Export over them are among the
// replace cases. Each runs in a child process that a timer ends, so that a
// hang fails the case instead of holding up the test.
#include "document/datafile.h"
#include "pcx/importpcx.h"
#include "support/documentfiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr unsigned CHILDSECONDS = 10;

enum class special {
    fifo,     // a named pipe no one writes
    zero,     // /dev/zero
    fifolink, // a symbolic link to the pipe
};

struct namecase {
    const char* name;
    int (*operation)(const char* name);
    special what;
    const char* message;
    int result;
};

void PrintTo(const namecase& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const namecase cases[] = {
    {"LoadAPipe",            loadfile,  special::fifo,     "file open failed", -1},
    {"LoadTheZeroDevice",    loadfile,  special::zero,     "file open failed", -1},
    {"LoadALinkToAPipe",     loadfile,  special::fifolink, "file open failed", -1},
    {"ImportAPipe",          importpcx, special::fifo,     "file open failed", 0},
    {"ImportTheZeroDevice",  importpcx, special::zero,     "file open failed", 0},
    {"ImportALinkToAPipe",   importpcx, special::fifolink, "file open failed", 0},
};
// clang-format on

} // namespace

class SpecialNames : public testing::TestWithParam<namecase> {};

TEST_P(SpecialNames, AreRefusedAtOnce) {
    const namecase& c = GetParam();
    startdocument(16);
    const fs::path folder = testfolder();
    const fs::path fifo = folder / "pipe.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink(fifo, folder / "link.dat");
    const std::string name = c.what == special::zero   ? std::string("/dev/zero")
                             : c.what == special::fifo ? fifo.string()
                                                       : (folder / "link.dat").string();
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(CHILDSECONDS);
        const int result = c.operation(name.c_str());
        const std::string outcome = std::to_string(result) + " " + currentmessage();
        ::_exit(::write(report[1], outcome.data(), outcome.size()) > 0 ? 0 : 1);
    }
    ::close(report[1]);
    std::string outcome;
    char chunk[128];
    for (ssize_t got; (got = ::read(report[0], chunk, sizeof chunk)) > 0;)
        outcome.append(chunk, static_cast<std::size_t>(got));
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child hung and its timer ended it";
    EXPECT_EQ(outcome, std::to_string(c.result) + " " + c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpecialNames, testing::ValuesIn(cases),
                         [](const auto& param) { return std::string(param.param.name); });
