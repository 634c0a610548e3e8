// The main of every test binary. The tests share the program's global state,
// which each test expects fresh, so a binary runs one test per process, or
// the cases of one table: a parameterised suite chosen whole with
// --gtest_filter, with the whole program reset before each case. Asked for
// anything more, it stops before the first test and says what to do instead.

#include "support/programreset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool table = false;

// Whether the tests chosen are the cases of one parameterised suite, chosen
// by a filter of their own.
bool onetable() {
    if (GTEST_FLAG_GET(filter) == "*") return false;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    std::string suite;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& s = *unit.GetTestSuite(i);
        if (s.test_to_run_count() == 0) continue;
        if (!suite.empty()) return false;
        suite = s.name();
        for (int j = 0; j < s.total_test_count(); ++j) {
            const ::testing::TestInfo& t = *s.GetTestInfo(j);
            if (t.should_run() && t.value_param() == nullptr) return false;
        }
    }
    return true;
}

// Set up after the filter has chosen the tests; a listing never gets this far.
class OneTestPerProcess final : public ::testing::Environment {
  public:
    void SetUp() override {
        const int selected = ::testing::UnitTest::GetInstance()->test_to_run_count();
        const int repeat = GTEST_FLAG_GET(repeat);
        if (selected == 0 || (selected == 1 && repeat == 1)) return;
        if (repeat == 1 && onetable()) {
            table = true;
            return;
        }
        if (repeat != 1)
            std::fprintf(stderr, "One test repeated (--gtest_repeat=%d)", repeat);
        else
            std::fprintf(stderr, "%d tests selected", selected);
        std::fprintf(stderr, ", but this binary runs one test per process (or the cases of one "
                             "table): each test needs the program's global state fresh.\n"
                             "Run the tests through ctest, one test with "
                             "--gtest_filter=Suite.Name, or one table with "
                             "--gtest_filter='Prefix/Suite.*'.\n");
        std::exit(1);
    }
};

// Between the cases of a table, the program as a fresh process has it.
class ResetBeforeEachCase final : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        if (table) testsupport::resetprogram();
    }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new OneTestPerProcess);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachCase);
    return RUN_ALL_TESTS();
}
