// The main of every test binary. The tests share the program's global state,
// which each test expects fresh, so a binary runs one test per process: asked
// for more, it stops before the first one and says what to do instead.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Set up after the filter has chosen the tests; a listing never gets this far.
class OneTestPerProcess final : public ::testing::Environment {
  public:
    void SetUp() override {
        const int selected = ::testing::UnitTest::GetInstance()->test_to_run_count();
        const int repeat = GTEST_FLAG_GET(repeat);
        if (selected == 0 || (selected == 1 && repeat == 1)) return;
        if (selected > 1)
            std::fprintf(stderr, "%d tests selected", selected);
        else
            std::fprintf(stderr, "One test repeated (--gtest_repeat=%d)", repeat);
        std::fprintf(stderr, ", but this binary runs one test per process: each test needs the "
                             "program's global state fresh.\n"
                             "Run the tests through ctest, or one test with "
                             "--gtest_filter=Suite.Name.\n");
        std::exit(1);
    }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new OneTestPerProcess);
    return RUN_ALL_TESTS();
}
