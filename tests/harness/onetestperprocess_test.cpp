/*
 * Checks the guard that lets a process run one test only: this binary starts itself again with
 * arguments that ask for more, and the inner run must exit with 1, explain itself on the error
 * stream and start no test. An environment variable marks the inner run, so that it cannot start
 * further runs of its own.
 */
#include "support/casenames.h"
#include "support/subprocess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Asked {
    std::string name;
    std::vector<std::string> arguments;
    std::string says;
};
void PrintTo(const Asked& a, std::ostream* out) {
    *out << a.name;
}

class OneTestPerProcess : public ::testing::TestWithParam<Asked> {};

// This binary run again, asked for more than one test in its process.
TEST_P(OneTestPerProcess, StopsBeforeTheFirstTestAndSaysWhatToDo) {
    // Were the guard gone, the tests the run again reaches end at once.
    if (std::getenv("MOSARIX_GUARD_RERUN")) return;
    // This path leads to the running program itself, wherever it was built or started from.
    std::vector<std::string> command{"/proc/self/exe"};
    for (const std::string& a : GetParam().arguments)
        command.push_back(a);
    const testsupport::ProcessResult r =
        testsupport::runprocess(command, {"MOSARIX_GUARD_RERUN=1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
    EXPECT_NE(
        r.err.find("Run the tests through ctest, one test with --gtest_filter=Suite.Name, or one "
                   "table with --gtest_filter='Prefix/Suite.*'."),
        std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("[ RUN      ]"), std::string::npos) << r.out;
}

// Without a filter the whole binary is selected, which is these two cases, so adding one changes
// the number EveryTest expects. The second case filters down to one test, leaving the repeat as
// the only reason to stop.
INSTANTIATE_TEST_SUITE_P(
    Guard, OneTestPerProcess,
    ::testing::Values(Asked{"EveryTest", {}, "2 tests selected"},
                      Asked{"OneTestRepeated",
                            {"--gtest_filter=Guard/OneTestPerProcess.*/EveryTest",
                             "--gtest_repeat=2"},
                            "One test repeated (--gtest_repeat=2)"}),
    testsupport::casename<Asked>);

} // namespace
